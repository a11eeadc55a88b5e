/*
 * Draws a share as a percentage ring at a fixed size: a faint full circle, a brand arc from the
 * top, and the rounded percent in the middle. setShare cleans the value, updates the accessible
 * name and repaints.
 */
#include "ui/pages/home/acceptance_ring.h"

#include "ui/style/theme.h"

#include <QPainter>

#include <cmath>

AcceptanceRing::AcceptanceRing(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("acceptanceRing"));
    setFixedSize(diameter, diameter);
    setAccessibleName(percentText(share_));
}

void AcceptanceRing::setShare(double share) {
    // NaN, infinity and negatives all become 0. There is no upper clamp here, so the text can pass
    // 100% while the arc stops at a full circle.
    share_ = std::isfinite(share) ? qMax(0.0, share) : 0.0;
    setAccessibleName(percentText(share_));
    update();
}

QString AcceptanceRing::percentText(double share) {
    const double percent = qMin(share * 100.0, 1e15);  // counts far beyond any real one still fit a whole number
    // A share of 0.456 gives 45.6, which rounds to "46%".
    return QString::number(qRound64(percent)) + QLatin1Char('%');
}

void AcceptanceRing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half the stroke keeps the whole pen width inside the widget.
    const QRectF ring = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(QPen(Theme::brandWithAlpha(40), stroke));
    painter.drawEllipse(ring);
    if (share_ > 0.0) {
        painter.setPen(QPen(Theme::brand(), stroke, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: 90 × 16 starts at twelve o'clock, and a negative
        // span runs clockwise. A share of 0.25 gives -1440, a quarter turn.
        painter.drawArc(ring, 90 * 16, -qRound(qMin(share_, 1.0) * 360.0 * 16));
    }
    painter.setPen(Theme::brand());
    painter.setFont(Theme::font(20, true));
    painter.drawText(rect(), Qt::AlignCenter, percentText(share_));
}
