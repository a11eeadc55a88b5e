#pragma once

#include "ui/components/clickable_widget.h"

// One chosen area: its name in grey 12 and a small clear mark on a light rounded chip. A click
// removes the area; screen readers hear "移除" and the name.
class AreaChip : public ClickableWidget {
    Q_OBJECT
public:
    explicit AreaChip(const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString text_;
    bool hovered_ = false;
};
