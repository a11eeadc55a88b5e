/*
 * Shows one underlined label in the brand colour, sized to fit its text. The widget's clicked
 * signal is connected to the action when one is given; an empty action leaves a link that does
 * nothing.
 */
#include "ui/components/link_text.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>

LinkText::LinkText(std::function<void()> onTap, QWidget *parent, const QString &text) : ClickableWidget(parent) {
    setObjectName(QStringLiteral("linkText"));
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *label = new QLabel(text, this);
    label->setFont(Theme::font(13));
    // The underline is a bottom border in the same colour as the text.
    label->setStyleSheet(QStringLiteral("color: %1; border-bottom: 1px solid %1;").arg(Theme::css(Theme::brand())));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    if (onTap) {
        connect(this, &ClickableWidget::clicked, this, std::move(onTap));
    }
}
