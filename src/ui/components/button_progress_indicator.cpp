#include "ui/components/button_progress_indicator.h"

#include <QPainter>

ButtonProgressIndicator::ButtonProgressIndicator(QWidget *parent) : QWidget(parent) {
    setFixedSize(24, 24);
    startTimer(16);
}

void ButtonProgressIndicator::timerEvent(QTimerEvent *) {
    angle_ = (angle_ + 8) % 360;
    update();
}

void ButtonProgressIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(2, 2, 20, 20), -angle_ * 16, 270 * 16);
}
