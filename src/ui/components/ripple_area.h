#pragma once

#include "ui/components/clickable_widget.h"

#include <functional>

// A tappable area around a child: a press shows the grey ripple colour 0x40CCCCCC.
class RippleArea : public ClickableWidget {
    Q_OBJECT
public:
    RippleArea(QWidget *child, std::function<void()> onTap, QWidget *parent = nullptr,
               const QColor &background = Qt::transparent, int radius = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background_;
    int radius_;
    bool tappable_;
};
