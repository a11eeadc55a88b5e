/*
 * Builds the text-only page behind the router's fallbacks: a white page with an app bar whose back
 * action pops the nearest enclosing stack, and a centred, wrapping label.
 */
#include "ui/navigation/message_page.h"

#include "ui/components/my_app_bar.h"
#include "ui/navigation/page_stack.h"

#include <QLabel>
#include <QVBoxLayout>

MessagePage::MessagePage(const QString &text, QWidget *parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("messagePage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#messagePage { background: white; }"));
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("messageText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MyAppBar(QString(), [this] {
        // PageStack::of starts at the parent, so this finds the stack the page was pushed onto.
        // Outside any stack, the back action does nothing.
        if (PageStack *stack = PageStack::of(this)) {
            stack->pop();
        }
    }));
    layout->addWidget(label, 1);
}

MessagePage *MessagePage::noRoute(const QString &name) {
    return new MessagePage(QStringLiteral("No route defined for ") + name);
}

MessagePage *MessagePage::wrongArgument(const QString &name, const QVariant &argument) {
    // Shows the route name and the argument's type name, not its value.
    return new MessagePage(QStringLiteral("页面参数错误：%1（%2）").arg(name, QString::fromLatin1(argument.typeName())));
}
