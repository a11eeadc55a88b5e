/*
 * Puts content under an app bar whose back action pops this page. close() finishes the enclosing
 * side window with the result when there is one, and otherwise pops the page that holds the
 * content.
 */
#include "ui/components/titled_page.h"

#include "ui/components/my_app_bar.h"
#include "ui/dialog/right_window.h"
#include "ui/navigation/app_router.h"

#include <QPointer>
#include <QVBoxLayout>

TitledPage::TitledPage(const QString &title, QWidget *content, QWidget *parent) : QWidget(parent), content_(content) {
    setObjectName(QStringLiteral("titledPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(
        title, [this] { Navigator::pop(this); }, this));
    layout->addWidget(content_, 1);
}

void TitledPage::close(QWidget *content, const QVariant &result) {
    if (RightWindow *window = RightWindow::of(content)) {
        // The return keeps a side window's result from being followed by a navigator pop as well.
        window->finish(result);
        return;
    }
    Navigator::pop(content, result);
}
