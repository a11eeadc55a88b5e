#pragma once

#include "ui/components/clickable_widget.h"

#include <functional>

class QLabel;

// A selectable list row: leading picture, title, and on the right (sharing the width 3 : 2)
// a subtitle and a trailing item. White, 0xFFF7F7F7 when selected or hovered; without a tap
// action it does not react and shows no pointer cursor.
class ListCellTitle : public ClickableWidget {
    Q_OBJECT
public:
    struct Settings {
        QString title;
        QString subtitle;
        QPixmap leading;
        int leadingGap = 8;
        QWidget *trailing = nullptr;
        std::function<void()> onTap;
        bool selected = false;
        QColor background = Qt::white;
        int height = 56;
        bool divider = false;
        int dividerInset = -1;  // -1: the left padding
        QMargins padding = QMargins(16, 0, 16, 0);
        int radius = 0;
    };

    explicit ListCellTitle(const Settings &settings, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return settings_.selected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Settings settings_;
    bool hovered_ = false;
};
