#pragma once

#include "ui/style/theme.h"

#include <QColor>
#include <QPushButton>

#include <functional>
#include <optional>

// The button used throughout: text colour, outline or fill, radius and a press highlight in
// the text colour at 12 %. Without an action it is disabled.
class MyButton : public QPushButton {
    Q_OBJECT
public:
    struct Settings {
        QString text;
        int fontSize = 14;
        QColor textColor;  // default: the brand colour
        QColor disabledTextColor = Theme::disabledButtonText();
        QColor borderColor;  // default: the brand colour
        QColor backgroundColor;
        QColor disabledBackgroundColor = Theme::brand();
        int height = 0;
        int minWidth = 0;
        std::function<void()> onPressed;
        QMargins padding = QMargins(12, 4, 12, 4);
        int radius = 4;
        bool outlined = false;
    };

    explicit MyButton(const Settings &settings, QWidget *parent = nullptr);
    void setOnPressed(std::function<void()> onPressed);

private:
    void applyStyle();

    Settings settings_;
};
