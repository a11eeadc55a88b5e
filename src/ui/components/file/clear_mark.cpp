/*
 * Paints a 12-pixel grey square with a white close icon, meant to sit in a parent's top-right
 * corner.
 */
#include "ui/components/file/clear_mark.h"

#include "ui/style/app_images.h"

#include <QPainter>

ClearMark::ClearMark(QWidget *parent) : ClickableWidget(parent) {
    setFixedSize(side, side);
    setAccessibleName(QStringLiteral("删除"));
    setCursor(Qt::PointingHandCursor);
}

void ClearMark::placeIn(int parentWidth) {
    // For example, a 44-pixel-wide parent puts the mark at x = 32, y = 0.
    move(parentWidth - side, 0);
    // Raising it keeps the mark above sibling widgets created after it, such as a picture.
    raise();
}

void ClearMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(0xFFCCCCCC));
    painter.drawPixmap(rect(), AppImages::pixmap(QStringLiteral("assets/images/icon_close.svg"), size(), Qt::white,
                                                 devicePixelRatioF()));
}
