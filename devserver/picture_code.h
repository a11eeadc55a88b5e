#pragma once

#include <QByteArray>
#include <QString>

// A picture verification code: four characters drawn into an SVG with noise lines.
namespace PictureCode {
QString randomCode();
QByteArray svgFor(const QString &code);
}  // namespace PictureCode
