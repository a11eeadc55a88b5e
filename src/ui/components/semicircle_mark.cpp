/*
 * Draws a brand-coloured half disc in a widget sized to hold only that half, 16×8 for top and
 * bottom or 8×16 for left and right. The paint places the circle's centre on the flat edge and
 * sweeps 180 degrees from the direction's start angle.
 */
#include "ui/components/semicircle_mark.h"

#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int radius = 8;
}

SemicircleMark::SemicircleMark(Direction direction, QWidget *parent) : QWidget(parent), direction_(direction) {
    const bool vertical = direction == Direction::top || direction == Direction::bottom;
    setFixedSize(vertical ? QSize(2 * radius, radius) : QSize(radius, 2 * radius));
}

void SemicircleMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPointF centre;
    int startAngle = 0;
    // For top the centre is the middle of the bottom edge, (8,8) in a 16×8 widget, and the arc
    // from 0 to 180 degrees covers the upper half; bottom, right and left follow the same rule.
    switch (direction_) {
    case Direction::top:
        centre = QPointF(radius, radius);
        startAngle = 0;
        break;
    case Direction::bottom:
        centre = QPointF(radius, 0);
        startAngle = 180;
        break;
    case Direction::right:
        centre = QPointF(0, radius);
        startAngle = -90;
        break;
    case Direction::left:
        centre = QPointF(radius, radius);
        startAngle = 90;
        break;
    }
    QPainterPath half;
    half.moveTo(centre);
    // Path arc angles run counter-clockwise in degrees, so right's start of -90 sweeps through 0
    // to 90 on the right side.
    half.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, 180);
    // The path starts and closes at the centre, so the fill covers the half disc bounded by the
    // diameter.
    half.closeSubpath();
    painter.fillPath(half, Theme::brand());
}
