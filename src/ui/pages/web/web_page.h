#pragma once

#include <QString>

class QWidget;

// Web documents. On the desktop they open in the user's own browser rather than inside the
// application.
class WebPage {
public:
    // Opens the address in the external browser; "打开链接失败！" when that is not possible.
    static bool nav(QWidget *context, const QString &url);
};
