/*
 * Clears focus only when the focused widget is the page itself or lies inside it; otherwise
 * nothing changes.
 */
#include "ui/components/keyboard_util.h"

#include <QApplication>
#include <QWidget>

void KeyboardUtil::closeKeyboard(QWidget *page) {
    QWidget *focused = QApplication::focusWidget();
    if (focused && page && (focused == page || page->isAncestorOf(focused))) {
        focused->clearFocus();
    }
}
