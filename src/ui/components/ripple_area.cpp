#include "ui/components/ripple_area.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

RippleArea::RippleArea(QWidget *child, std::function<void()> onTap, QWidget *parent, const QColor &background, int radius)
    : QWidget(parent), onTap_(std::move(onTap)), background_(background), radius_(radius) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    child->setParent(this);
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(child);
    if (onTap_) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
}

void RippleArea::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), radius_, radius_);
    painter.fillPath(path, background_);
    if (pressed_ || hasFocus()) {
        painter.fillPath(path, Theme::ripple());
    }
}

void RippleArea::mousePressEvent(QMouseEvent *) {
    pressed_ = bool(onTap_);
    update();
}

void RippleArea::mouseReleaseEvent(QMouseEvent *event) {
    const bool inside = rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (inside && onTap_) {
        onTap_();
    }
}

void RippleArea::keyPressEvent(QKeyEvent *event) {
    if (onTap_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        onTap_();
        return;
    }
    QWidget::keyPressEvent(event);
}
