/*
 * Shows a number in a label and formats each step with the caller's function while a linear 200 ms
 * animation runs from 0 to the value. Setting a value or showing the label restarts the count from
 * 0, not from the previous value.
 */
#include "ui/components/animated_number.h"

#include <QVariantAnimation>

AnimatedNumber::AnimatedNumber(double value, std::function<QString(double)> format, QWidget *parent)
    : QLabel(parent), value_(value), format_(std::move(format)), animation_(new QVariantAnimation(this)) {
    animation_->setDuration(200);
    animation_->setEasingCurve(QEasingCurve::Linear);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &current) { setText(format_(current.toDouble())); });
    setText(format_(value_));
}

void AnimatedNumber::setValue(double value) {
    value_ = value;
    restart();
}

void AnimatedNumber::showEvent(QShowEvent *event) {
    QLabel::showEvent(event);
    restart();
}

void AnimatedNumber::restart() {
    animation_->stop();
    animation_->setStartValue(0.0);
    animation_->setEndValue(value_);
    setText(format_(0.0));
    animation_->start();
}
