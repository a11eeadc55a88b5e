#include "ui/components/h_divider.h"

#include <QPainter>

#include <cmath>

HDivider::HDivider(QWidget *parent, const QColor &color, qreal thickness, QMargins margin)
    : QWidget(parent), color_(color), thickness_(thickness), margin_(margin) {
    setFixedHeight(int(std::ceil(thickness)) + margin.top() + margin.bottom());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(margin_.left(), margin_.top(), width() - margin_.left() - margin_.right(), thickness_),
                     color_);
}

VDivider::VDivider(QWidget *parent, const QColor &color, qreal width, int height, QMargins margin)
    : QWidget(parent), color_(color), width_(width), margin_(margin) {
    setFixedSize(int(std::ceil(width)) + margin.left() + margin.right(), height + margin.top() + margin.bottom());
}

void VDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(margin_.left(), margin_.top(), width_, height() - margin_.top() - margin_.bottom()),
                     color_);
}
