/*
 * Paints a vertical bar of a possibly fractional width inside margins. The height is fixed, or for
 * a height of 0 or below, taken from the layout.
 */
#include "ui/components/v_divider.h"

#include <QPainter>

#include <cmath>

VDivider::VDivider(QWidget *parent, const QColor &color, qreal width, int height, QMargins margin)
    : QWidget(parent), color_(color), width_(width), margin_(margin) {
    // The width is rounded up, so a bar 1.5 wide gets 2 pixels of room.
    setFixedWidth(int(std::ceil(width)) + margin.left() + margin.right());
    if (height > 0) {
        setFixedHeight(height + margin.top() + margin.bottom());
    } else {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void VDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The bar spans the widget's height less the top and bottom margins.
    painter.fillRect(QRectF(margin_.left(), margin_.top(), width_, height() - margin_.top() - margin_.bottom()),
                     color_);
}
