/*
 * Renders an asset at the device pixel ratio, clips it to a rounded rectangle on a transparent
 * pixmap, and shows the result in a label fixed to a square of the given width.
 */
#include "ui/components/card_svg.h"

#include "ui/style/app_images.h"

#include <QPainter>
#include <QPainterPath>

CardSvg::CardSvg(const QString &path, int width, QWidget *parent, int radius) : QLabel(parent) {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = AppImages::pixmap(path, QSize(width, width), QColor(), ratio);
    QPixmap clipped(picture.size());
    clipped.fill(Qt::transparent);
    {
        QPainter painter(&clipped);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        // Clipping happens in device pixels, before the ratio is set on the result, so the radius
        // is scaled by the ratio too.
        box.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(picture.size())), radius * ratio, radius * ratio);
        painter.setClipPath(box);
        painter.drawPixmap(0, 0, picture);
    }
    clipped.setDevicePixelRatio(ratio);
    setPixmap(clipped);
    setFixedSize(width, width);
}
