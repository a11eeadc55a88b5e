/*
 * Maps application asset paths to Qt resource paths and draws those pictures, SVG or raster, into
 * a pixmap of the requested size, centred with their aspect ratio kept and tinted when a valid
 * colour is given. The image is drawn at size times the device pixel ratio, and the pixmap is then
 * given that ratio so it keeps its logical size.
 */
#include "ui/style/app_images.h"

#include <QPainter>
#include <QSvgRenderer>

namespace AppImages {

QString resourcePath(const QString &path) {
    QString relative = path;
    // Strips a leading "assets/" (7 characters) and adds ":/": "assets/images/a.svg" becomes
    // ":/images/a.svg", and other paths only gain the prefix.
    relative.remove(0, relative.startsWith(QStringLiteral("assets/")) ? 7 : 0);
    return QStringLiteral(":/") + relative;
}

QPixmap pixmap(const QString &path, QSize size, const QColor &tint, qreal devicePixelRatio) {
    // For example, 24×24 at ratio 2 gives a 48×48 image.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString resource = resourcePath(path);
        if (resource.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer renderer(resource);
            // The SVG's default size is scaled to fit: a 100×50 default in a 48×48 image is drawn
            // at 48×24, starting 12 pixels from the top.
            QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(image.size(), Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(QPointF((image.width() - drawn.width()) / 2,
                                                     (image.height() - drawn.height()) / 2),
                                             drawn));
        } else {
            const QImage source(resource);
            const QImage scaled = source.scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage((image.width() - scaled.width()) / 2, (image.height() - scaled.height()) / 2, scaled);
        }
        // SourceIn keeps the drawn alpha and replaces every colour with the tint, so the picture
        // becomes a single-colour silhouette; the default invalid colour leaves it as drawn.
        if (tint.isValid()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
    }
    // The painter's scope has closed, so painting on the image has ended before it is converted.
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

}  // namespace AppImages
