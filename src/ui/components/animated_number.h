#pragma once

#include <QLabel>

#include <functional>

class QVariantAnimation;

// A number that counts up from 0 to its value in 200 ms each time it is shown anew.
class AnimatedNumber : public QLabel {
    Q_OBJECT
public:
    AnimatedNumber(double value, std::function<QString(double)> format, QWidget *parent = nullptr);
    void setValue(double value);
    double value() const { return value_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void restart();

    double value_;
    std::function<QString(double)> format_;
    QVariantAnimation *animation_;
};
