/*
 * Wraps QPushButton around a Settings copy: the constructor fills unset colours with the brand
 * colour, applies the size limits, routes clicked to onPressed and enables the button only while
 * onPressed is set. applyStyle() turns the settings into one style sheet that covers the normal,
 * pressed and disabled looks.
 */
#include "ui/components/my_button.h"

#include "ui/style/theme.h"

MyButton::MyButton(const Settings &settings, QWidget *parent) : QPushButton(settings.text, parent), settings_(settings) {
    // A default-constructed QColor is invalid, which here means no colour was given.
    if (!settings_.textColor.isValid()) {
        settings_.textColor = Theme::brand();
    }
    if (!settings_.borderColor.isValid()) {
        settings_.borderColor = Theme::brand();
    }
    setFont(Theme::font(settings_.fontSize));
    // Zero or less leaves Qt's own size hint in place.
    if (settings_.height > 0) {
        setMinimumHeight(settings_.height);
    }
    if (settings_.minWidth > 0) {
        setMinimumWidth(settings_.minWidth);
    }
    setCursor(Qt::PointingHandCursor);
    // onPressed is read at click time, so an action set later through setOnPressed() is used
    // without reconnecting.
    connect(this, &QPushButton::clicked, this, [this] {
        if (settings_.onPressed) {
            settings_.onPressed();
        }
    });
    // With no action the button is disabled and takes the disabled colours from the style sheet.
    setEnabled(bool(settings_.onPressed));
    applyStyle();
}

void MyButton::setOnPressed(std::function<void()> onPressed) {
    settings_.onPressed = std::move(onPressed);
    setEnabled(bool(settings_.onPressed));
}

void MyButton::applyStyle() {
    QColor pressed = settings_.textColor;
    // The press background is the text colour at alpha 0.12; black text, for example, gives black
    // at 12 %.
    pressed.setAlphaF(0.12);
    const QString background =
        settings_.backgroundColor.isValid() ? Theme::css(settings_.backgroundColor) : QStringLiteral("transparent");
    const QString border = settings_.outlined ? QStringLiteral("1px solid %1").arg(Theme::css(settings_.borderColor))
                                              : QStringLiteral("none");
    // CSS padding runs top, right, bottom, left, so the default QMargins(12, 4, 12, 4) becomes
    // "4px 12px 4px 12px".
    const QMargins &p = settings_.padding;
    // The three-string arg() fills %1 to %3; each later arg() fills the lowest placeholder left,
    // ending with %9 to %11.
    setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: %3; border-radius: %4px;"
                                 " padding: %5px %6px %7px %8px; }"
                                 "QPushButton:pressed { background: %9; }"
                                 "QPushButton:disabled { color: %10; background: %11; }")
                      .arg(Theme::css(settings_.textColor), background, border)
                      .arg(settings_.radius)
                      .arg(p.top())
                      .arg(p.right())
                      .arg(p.bottom())
                      .arg(p.left())
                      .arg(Theme::css(pressed), Theme::css(settings_.disabledTextColor),
                           Theme::css(settings_.disabledBackgroundColor)));
}
