#pragma once

#include "ui/dialog/right_window.h"

#include <QLabel>
#include <QWidget>

// The first visible page of this kind inside the window (a side window's content, a pushed page).
template <typename Page>
Page *shownPage(QWidget *window) {
    for (Page *page : window->findChildren<Page *>()) {
        if (page->isVisible()) {
            return page;
        }
    }
    return nullptr;
}

// The title of the side window that holds `content`; empty when it stands in none.
inline QString sideWindowTitleOf(QWidget *content) {
    RightWindow *holder = RightWindow::of(content);
    const auto *title = holder ? holder->findChild<QLabel *>(QStringLiteral("rightWindowTitle")) : nullptr;
    return title ? title->text() : QString();
}
