#pragma once

#include "ui/components/clickable_widget.h"

#include <functional>

// One entry of the frame's side bar: the area's icon above its label, filled when selected,
// with an optional red dot at its top right.
class SideBarEntry : public ClickableWidget {
    Q_OBJECT
public:
    SideBarEntry(const QString &label, const QString &icon, std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setDot(bool dot);
    bool hasDot() const { return dot_; }
    QString label() const { return label_; }

    QSize sizeHint() const override { return QSize(84, 70); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString label_;
    QPixmap icon_;
    bool selected_ = false;
    bool dot_ = false;
};
