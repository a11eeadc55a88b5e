#include "ui/components/link_text.h"

#include "ui/style/theme.h"

#include <QMouseEvent>

LinkText::LinkText(std::function<void()> onTap, QWidget *parent, const QString &text)
    : QLabel(text, parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("linkText"));
    setFont(Theme::font(13));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("color: %1; border-bottom: 1px solid %1;").arg(Theme::css(Theme::brand())));
}

void LinkText::mouseReleaseEvent(QMouseEvent *event) {
    if (onTap_ && rect().contains(event->position().toPoint())) {
        onTap_();
    }
}
