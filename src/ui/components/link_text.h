#pragma once

#include "ui/components/clickable_widget.h"

#include <functional>

// "结清证明" underlined in the brand colour; a click runs the action.
class LinkText : public ClickableWidget {
    Q_OBJECT
public:
    explicit LinkText(std::function<void()> onTap, QWidget *parent = nullptr,
                      const QString &text = QStringLiteral("结清证明"));
};
