/*
 * A toggle whose knob_ runs from 0 (off) to 1 (on); paint blends the track colour and places the
 * knob by it, and a 150 ms eased animation moves it. A click runs flip, which slides the knob at
 * once, awaits the optional handler, slides it back on refusal or an exception, and emits toggled
 * only when the change is kept. setChecked jumps without animation or signal.
 */
#include "ui/components/switch_button.h"

#include "ui/style/theme.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace {

constexpr int slideMs = 150;
const QColor offTrack(0xE9, 0xE9, 0xEA);

}  // namespace

SwitchButton::SwitchButton(QWidget *parent) : ClickableWidget(parent), slide_(new QVariantAnimation(this)) {
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    slide_->setDuration(slideMs);
    slide_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        knob_ = value.toReal();
        update();
    });
    connect(this, &ClickableWidget::clicked, this, [this] { flip(); });
}

void SwitchButton::setChecked(bool checked) {
    // Stopping first keeps a running slide from overwriting knob_ after the jump.
    slide_->stop();
    checked_ = checked;
    knob_ = checked ? 1.0 : 0.0;
    update();
}

void SwitchButton::moveKnob(bool checked) {
    checked_ = checked;
    slide_->stop();
    // Starting from the current knob_ lets a reversal mid-slide continue from where the knob is.
    slide_->setStartValue(knob_);
    slide_->setEndValue(checked ? 1.0 : 0.0);
    slide_->start();
}

QCoro::Task<> SwitchButton::flip() {
    // changing_ drops clicks while a handler's answer is awaited.
    if (changing_) {
        co_return;
    }
    const bool wanted = !checked_;
    moveKnob(wanted);
    // Without a handler the change is always kept.
    bool held = true;
    if (handler_) {
        changing_ = true;
        QPointer<SwitchButton> self(this);
        try {
            QCoro::Task<bool> decision = handler_(wanted);
            held = co_await std::move(decision);
        } catch (...) {
            held = false;  // nothing may leave this task
        }
        // If the switch was destroyed during the await, nothing more may touch it.
        if (!self) {
            co_return;
        }
        changing_ = false;
    }
    if (!held) {
        moveKnob(!wanted);
        co_return;
    }
    Q_EMIT toggled(wanted);
}

void SwitchButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = track.height() / 2;
    QColor fill = offTrack;
    const QColor on = isEnabled() ? Theme::brand() : Theme::brandWithAlpha(110);
    // A per-channel linear blend: at knob 0.5 each channel lies halfway between the off grey and
    // the on colour.
    fill.setRedF(offTrack.redF() + (on.redF() - offTrack.redF()) * knob_);
    fill.setGreenF(offTrack.greenF() + (on.greenF() - offTrack.greenF()) * knob_);
    fill.setBlueF(offTrack.blueF() + (on.blueF() - offTrack.blueF()) * knob_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    if (hasVisibleFocus()) {
        painter.setPen(QPen(Theme::brandWithAlpha(140), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), radius + 0.75, radius + 0.75);
    }
    const qreal diameter = track.height() - 4;
    // The knob keeps a 2-pixel gap on each side; a 50×30 widget gives a 47×27 track, a 23 knob and
    // 20 of travel.
    const qreal travel = track.width() - 4 - diameter;
    const QRectF knob(track.left() + 2 + travel * knob_, track.top() + 2, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::shade(30));
    // A shaded disc one pixel lower is drawn first, so the white knob shows a shadow beneath it.
    painter.drawEllipse(knob.translated(0, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}
