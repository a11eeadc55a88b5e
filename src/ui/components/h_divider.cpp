/*
 * Paints a horizontal line of a given colour and fractional thickness inside fixed margins,
 * stretching to whatever width it is given.
 */
#include "ui/components/h_divider.h"

#include <QPainter>

#include <cmath>

HDivider::HDivider(QWidget *parent, const QColor &color, qreal thickness, QMargins margin)
    : QWidget(parent), color_(color), thickness_(thickness), margin_(margin) {
    // The thickness is rounded up so a thin line still gets a pixel row: 0.8 becomes 1, plus the
    // top and bottom margins.
    setFixedHeight(int(std::ceil(thickness)) + margin.top() + margin.bottom());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(margin_.left(), margin_.top(), width() - margin_.left() - margin_.right(), thickness_),
                     color_);
}
