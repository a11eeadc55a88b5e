#pragma once

#include <QWidget>

// The 24 × 24 white spinning ring (2 thick) shown inside a button while its model is busy.
class ButtonProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ButtonProgressIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int angle_ = 0;
};
