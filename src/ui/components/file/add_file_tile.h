#pragma once

#include "ui/components/clickable_widget.h"

// The 44 × 44 tile that asks for a file to add.
class AddFileTile : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 44;

    explicit AddFileTile(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
