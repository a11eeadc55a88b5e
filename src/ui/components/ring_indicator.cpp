/*
 * Draws a three-quarter arc that turns only while the widget is shown: a 16 ms timer started on
 * show and killed on hide advances the angle, and each paint starts the arc at that angle.
 */
#include "ui/components/ring_indicator.h"

#include <QPainter>

RingIndicator::RingIndicator(const QColor &color, qreal stroke, int diameter, QWidget *parent)
    : QWidget(parent), color_(color), stroke_(stroke) {
    setFixedSize(diameter, diameter);
}

void RingIndicator::showEvent(QShowEvent *) {
    // timerId_ of zero means no timer, so a second show does not start a second one.
    if (!timerId_) {
        timerId_ = startTimer(16);
    }
}

void RingIndicator::hideEvent(QHideEvent *) {
    if (timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void RingIndicator::timerEvent(QTimerEvent *) {
    // Six degrees a tick makes sixty ticks per turn, about one turn each 960 ms.
    angle_ = (angle_ + 6) % 360;
    update();
}

void RingIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, stroke_, Qt::SolidLine, Qt::RoundCap));
    // Insetting by half the pen plus one keeps the thick stroke inside the widget.
    const qreal inset = stroke_ / 2 + 1;
    // Qt arc angles are in sixteenths of a degree; a start that falls as angle_ grows turns the
    // ring clockwise.
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
}
