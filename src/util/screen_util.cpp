/*
 * Keeps the scaling state in file-local values that init sets and w, h and sp read; before init
 * both sizes are 667 x 375, so every factor is 1.
 */
#include "util/screen_util.h"

namespace {
QSizeF designSizeValue(667, 375);
QSizeF screenSizeValue(667, 375);
double textScaleValue = 1.0;
}  // namespace

void ScreenUtil::init(QSizeF designSize, QSizeF screenSize, double textScale) {
    designSizeValue = designSize;
    screenSizeValue = screenSize;
    // A zero or negative text scale becomes 1, which keeps sp from dividing by zero.
    textScaleValue = textScale > 0 ? textScale : 1.0;
}

QSizeF ScreenUtil::designSizeFor(bool desktop) { return desktop ? QSizeF(667, 375) : QSizeF(375, 667); }

QSizeF ScreenUtil::designSize() { return designSizeValue; }

double ScreenUtil::w(double x) { return x * screenSizeValue.width() / designSizeValue.width(); }

double ScreenUtil::h(double x) { return x * screenSizeValue.height() / designSizeValue.height(); }

// A screen 1334 wide on the 667 design with text scale 1 gives 14 * 2 / 1 = 28.
double ScreenUtil::sp() { return 14 * (screenSizeValue.width() / designSizeValue.width()) / textScaleValue; }
