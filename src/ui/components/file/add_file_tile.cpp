/*
 * Draws the add-file icon over a fixed 44-pixel square and adds a focus frame; clicks come from
 * `ClickableWidget`.
 */
#include "ui/components/file/add_file_tile.h"

#include "ui/style/app_images.h"

#include <QPainter>

AddFileTile::AddFileTile(QWidget *parent) : ClickableWidget(parent) {
    setFixedSize(side, side);
    setAccessibleName(QStringLiteral("添加文件"));
    setCursor(Qt::PointingHandCursor);
}

void AddFileTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(rect(), AppImages::pixmap(QStringLiteral("assets/images/icon_add_file.svg"), size(), QColor(),
                                                 devicePixelRatioF()));
    // The frame is drawn only while keyboard focus is visible. The -1 adjustment keeps the 1-pixel
    // pen inside the widget.
    if (hasVisibleFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
