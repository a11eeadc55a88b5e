#pragma once

#include <QSizeF>

// Design-size scaling. Start-up sets the design size (667 x 375 on desktop, 375 x 667
// elsewhere) and captures the window's logical size and the platform's text scale.
class ScreenUtil {
public:
    static void init(QSizeF designSize, QSizeF screenSize, double textScale = 1.0);
    static QSizeF designSizeFor(bool desktop);
    static QSizeF designSize();
    static double w(double x);
    static double h(double x);
    static double sp();
};
