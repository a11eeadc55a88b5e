/*
 * Builds a white page with an app bar over one centred, word-wrapped label. The bar's back action
 * pops the nearest enclosing page stack. The two factories build the page shown for an unknown
 * route name and the page shown for a route argument of the wrong type.
 */
#include "ui/navigation/plain_text_page.h"

#include "ui/components/my_app_bar.h"
#include "ui/navigation/page_stack.h"

#include <QLabel>
#include <QVBoxLayout>

PlainTextPage::PlainTextPage(const QString &text, QWidget *parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("plainTextPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#plainTextPage { background: white; }"));
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("messageText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stack is looked up when the tap happens; if PageStack::of finds no enclosing stack, the
    // tap does nothing.
    layout->addWidget(new MyAppBar(QString(), [this] {
        if (PageStack *stack = PageStack::of(this)) {
            stack->pop();
        }
    }));
    layout->addWidget(label, 1);
}

PlainTextPage *PlainTextPage::noRoute(const QString &name) {
    return new PlainTextPage(QStringLiteral("No route defined for ") + name);
}

PlainTextPage *PlainTextPage::wrongArgument(const QString &name, const QVariant &argument) {
    // Only the route name and the argument's type name go into the text; the argument's value is
    // not shown.
    return new PlainTextPage(QStringLiteral("页面参数错误：%1（%2）").arg(name, QString::fromLatin1(argument.typeName())));
}
