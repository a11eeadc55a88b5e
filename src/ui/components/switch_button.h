#pragma once

#include "ui/components/clickable_widget.h"

#include <functional>

#include <qcoro/qcorotask.h>

class QVariantAnimation;

// An on/off switch, painted (Qt Widgets has none): a rounded track in the brand colour when on, grey
// when off, with a white knob that slides across. A click, Space, Return or Enter flips it, and
// assistive technology sees a checkable button. A change the user makes may be checked by the
// owner's handler: the switch moves at once, ignores further flips while the handler runs, and moves
// back when the handler answers false.
class SwitchButton : public ClickableWidget {
    Q_OBJECT
public:
    // Answers whether the wanted position holds (for example whether the server took it).
    using ChangeHandler = std::function<QCoro::Task<bool>(bool wanted)>;

    explicit SwitchButton(QWidget *parent = nullptr);

    bool isChecked() const { return checked_; }
    // Sets the position without telling anybody (the owner's own state changed).
    void setChecked(bool checked);
    void setChangeHandler(ChangeHandler handler) { handler_ = std::move(handler); }
    // A handler is deciding a change.
    bool isChanging() const { return changing_; }
    std::optional<bool> tickState() const override { return checked_; }

    QSize sizeHint() const override { return QSize(51, 31); }

Q_SIGNALS:
    // A change the user made, once it held.
    void toggled(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> flip();
    void moveKnob(bool checked);

    ChangeHandler handler_;
    bool checked_ = false;
    bool changing_ = false;
    qreal knob_ = 0.0;  // 0 at the left (off), 1 at the right (on)
    QVariantAnimation *slide_;
};
