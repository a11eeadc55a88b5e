#pragma once

#include <QRectF>

class QPainter;

// The round select box of lists and trees: a grey ring, or a brand-coloured disc with a white tick.
namespace RoundCheckMark {
void paint(QPainter *painter, const QRectF &box, bool ticked);
}
