#pragma once

class QWidget;

class KeyboardUtil {
public:
    // Takes the keyboard focus from whichever field of the page holds it (hides an on-screen keyboard).
    static void closeKeyboard(QWidget *page);
};
