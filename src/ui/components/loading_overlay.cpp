/*
 * Shows a modal box over its parent window: a spinning arc while loading, or a circled tick, cross
 * or "i" with optional text that closes itself after statusMs. Both show calls go through
 * present(), which stores the display kind, sizes the overlay to the parent, starts either the
 * spin animation or the one-shot status timer while stopping the other, and places the label
 * inside boxRect(). paintEvent() draws from display_ and from angle_, which the animation keeps
 * updating. An event filter on the parent keeps the overlay covering the window while it is
 * visible.
 */
#include "ui/components/loading_overlay.h"

#include "ui/style/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

// The window must not be null; it becomes the parent, and present() and eventFilter() use
// parentWidget() as the area to cover.
LoadingOverlay::LoadingOverlay(QWidget *window)
    : QWidget(window), label_(new QLabel(this)), statusTimer_(new QTimer(this)), spin_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("loadingOverlay"));
    // Starts hidden, so nothing covers the window until a show call.
    hide();
    label_->setObjectName(QStringLiteral("loadingText"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    Theme::styleTextOverPaint(label_, 14, Qt::white);
    // The label lets clicks pass, so a press anywhere reaches mousePressEvent and dismisses the
    // overlay.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);

    statusTimer_->setSingleShot(true);
    connect(statusTimer_, &QTimer::timeout, this, &LoadingOverlay::dismiss);

    spin_->setStartValue(0.0);
    spin_->setEndValue(360.0);
    spin_->setDuration(1000);
    // A loop count of -1 repeats without end: the angle runs 0 to 360 once a second until stop(),
    // and each new value repaints.
    spin_->setLoopCount(-1);
    connect(spin_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        angle_ = value.toReal();
        update();
    });
    window->installEventFilter(this);
}

void LoadingOverlay::showLoading(const QString &text) { present(Display::loading, text); }

void LoadingOverlay::showStatus(Display display, const QString &text) { present(display, text); }

void LoadingOverlay::present(Display display, const QString &text) {
    display_ = display;
    label_->setText(text);
    // An empty text hides the label, and boxRect() then leaves no room for it.
    label_->setVisible(!text.isEmpty());
    // The resize comes before boxRect(), which centres the box on this widget's own size.
    setGeometry(parentWidget()->rect());
    if (display == Display::loading) {
        // Stopping the timer keeps a pending timeout from an earlier status from hiding the new
        // spinner.
        statusTimer_->stop();
        spin_->start();
    } else {
        spin_->stop();
        statusTimer_->start(statusMs);
    }
    const QRect box = boxRect();
    // The label sits under the indicator: 12 padding, 45 indicator and an 8 gap put its top 65
    // below the box top, with 12 on the other sides.
    label_->setGeometry(box.adjusted(12, 12 + indicatorSize + 8, -12, -12));
    show();
    // raise() brings the overlay above sibling widgets created after it.
    raise();
    update();
}

void LoadingOverlay::dismissLoading() {
    // Only the spinner is closed; if a status has replaced it, that status keeps its own timer.
    if (display_ == Display::loading) {
        dismiss();
    }
}

void LoadingOverlay::dismiss() {
    statusTimer_->stop();
    spin_->stop();
    hide();
}

QString LoadingOverlay::text() const { return label_->text(); }

QRect LoadingOverlay::boxRect() const {
    // Text width is capped at 240. With empty text the box is max(85, 24) = 85 wide and 24 + 45 =
    // 69 high; a 100-wide text gives 124 wide, and its height adds heightForWidth(100) + 8.
    const int textWidth = label_->text().isEmpty() ? 0 : qMin(240, label_->fontMetrics().horizontalAdvance(label_->text()));
    const int width = qMax(indicatorSize + 40, textWidth + 24);
    const int textHeight =
        label_->text().isEmpty() ? 0 : label_->heightForWidth(width - 24) + 8;
    const int height = 24 + indicatorSize + textHeight;
    return QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void LoadingOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxRect();
    QPainterPath background;
    background.addRoundedRect(box, 10, 10);
    painter.fillPath(background, Theme::dim());

    // The indicator square is centred horizontally, 12 below the box top; inset by 6, it gives a
    // 33-wide mark.
    const QRectF mark(box.center().x() - indicatorSize / 2.0, box.top() + 12, indicatorSize, indicatorSize);
    QPen pen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QRectF inner = mark.adjusted(6, 6, -6, -6);
    switch (display_) {
    case Display::loading:
        // Qt arc angles are in sixteenths of a degree, and a negative start turns the 270-degree
        // arc clockwise as angle_ grows.
        painter.drawArc(inner, int(-angle_ * 16), 270 * 16);
        break;
    case Display::success:
        painter.drawEllipse(inner);
        painter.drawPolyline(QPolygonF({inner.center() + QPointF(-9, 0), inner.center() + QPointF(-3, 7),
                                        inner.center() + QPointF(9, -6)}));
        break;
    case Display::error:
        painter.drawEllipse(inner);
        painter.drawLine(inner.center() + QPointF(-7, -7), inner.center() + QPointF(7, 7));
        painter.drawLine(inner.center() + QPointF(7, -7), inner.center() + QPointF(-7, 7));
        break;
    case Display::info:
        painter.drawEllipse(inner);
        painter.drawLine(inner.center() + QPointF(0, -2), inner.center() + QPointF(0, 9));
        painter.drawPoint(inner.center() + QPointF(0, -8));
        break;
    }
}

// The mask takes every click, so the page below gets none; a click dismisses the overlay.
void LoadingOverlay::mousePressEvent(QMouseEvent *) { dismiss(); }

bool LoadingOverlay::eventFilter(QObject *watched, QEvent *event) {
    // Only acted on while shown, since present() sizes the overlay on each show anyway.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}
