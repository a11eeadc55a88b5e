/*
 * Paints a round select box into a caller's rectangle with the caller's painter, saving and
 * restoring the painter around its own pen, brush and antialiasing so the caller's settings
 * survive.
 */
#include "ui/components/round_check_mark.h"

#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace RoundCheckMark {

void paint(QPainter *painter, const QRectF &box, bool ticked) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!ticked) {
        painter->setPen(QPen(Theme::boxBorder(), 1.2));
        painter->setBrush(Qt::white);
        // Insetting by half the 1.2 pen keeps the ring's stroke inside the box.
        painter->drawEllipse(box.adjusted(0.6, 0.6, -0.6, -0.6));
        // This early return must restore too, matching the save above.
        painter->restore();
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::brand());
    painter->drawEllipse(box);
    QPainterPath tick;
    // The tick's three points are fractions of the box, so it scales with it; in a 20-wide box the
    // stroke starts 5.4 from the left edge.
    tick.moveTo(box.left() + box.width() * 0.27, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.44, box.top() + box.height() * 0.68);
    tick.lineTo(box.left() + box.width() * 0.74, box.top() + box.height() * 0.36);
    painter->setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
    painter->restore();
}

}  // namespace RoundCheckMark
