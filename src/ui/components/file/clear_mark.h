#pragma once

#include "ui/components/clickable_widget.h"

// The small mark in the top-right corner of a file tile that clears it: a white cross on grey.
class ClearMark : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 12;

    explicit ClearMark(QWidget *parent = nullptr);
    // Places the mark in the top-right corner of its parent of the given width.
    void placeIn(int parentWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
};
