#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// Our pictures under "assets/images/", drawn at any size and, where asked, tinted.
namespace AppImages {

// `path` as the application names it, for example "assets/images/暂无数据.svg".
QPixmap pixmap(const QString &path, QSize size, const QColor &tint = QColor(), qreal devicePixelRatio = 1.0);
QString resourcePath(const QString &path);

}  // namespace AppImages
