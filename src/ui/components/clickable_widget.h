#pragma once

#include <QWidget>

#include <optional>

// The base of our custom widgets that act on a click, so that they all answer the mouse, the
// keyboard and assistive technology alike. clicked() fires on a left-button release inside
// the widget after a left press inside it, and on Return, Enter or Space while it has the
// focus; a disabled widget never fires. Screen readers and UI automation see a button with a
// press action (which clicks) and the widget's accessible name.
class ClickableWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget *parent = nullptr);

    // Fires clicked() unless the widget is disabled.
    void click();
    // Held down by the left mouse button.
    bool isPressed() const { return pressed_; }
    // For a widget that shows a tick (a choice box): whether it is ticked, which assistive technology
    // reads as the checked state; none for a plain button.
    virtual std::optional<bool> tickState() const { return std::nullopt; }

Q_SIGNALS:
    void clicked();

protected:
    // Focus reached through the keyboard, which a widget shows; focus from a click is not shown.
    bool hasVisibleFocus() const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setPressed(bool pressed);

    bool pressed_ = false;
};
