#pragma once

#include <QWidget>

#include <functional>

// A tappable area around a child: a press shows the grey ripple colour 0x40CCCCCC.
class RippleArea : public QWidget {
    Q_OBJECT
public:
    RippleArea(QWidget *child, std::function<void()> onTap, QWidget *parent = nullptr,
               const QColor &background = Qt::transparent, int radius = 0);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> onTap_;
    QColor background_;
    int radius_;
    bool pressed_ = false;
};
