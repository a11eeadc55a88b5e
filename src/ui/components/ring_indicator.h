#pragma once

#include <QColor>
#include <QWidget>

// A spinning ring (three quarters of a circle) while it is visible.
class RingIndicator : public QWidget {
    Q_OBJECT
public:
    RingIndicator(const QColor &color, qreal stroke, int diameter, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QColor color_;
    qreal stroke_;
    int timerId_ = 0;
    int angle_ = 0;
};
