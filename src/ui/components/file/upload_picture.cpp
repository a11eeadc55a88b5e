/*
 * Decides which file goes up for a chosen picture. The file is decoded with auto-transform on. If
 * the reader reports an orientation turn, the turned image is written, in the file's own format
 * and under the same file name, into a fresh unique folder in the cache.
 */
#include "ui/components/file/upload_picture.h"

#include "util/file_util.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QUuid>

namespace {

// A folder of its own for each copy, so that the copy keeps the chosen file's name.
QString uprightCopyPath(const QString &path) {
    const QString folder =
        FileUtil::cacheDirectory() + QStringLiteral("/uploads/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An empty path comes back when the folder cannot be made, and prepare treats that as failure.
    return QDir().mkpath(folder) ? folder + QLatin1Char('/') + QFileInfo(path).fileName() : QString();
}

}  // namespace

std::optional<QString> UploadPicture::prepare(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QImageIOHandler::Transformations turn = reader.transformation();
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return std::nullopt;
    }
    // With no turn the decoded image matches the file as it is, so the original path is used and
    // nothing is written.
    if (turn == QImageIOHandler::TransformationNone) {
        return path;
    }
    const QString copy = uprightCopyPath(path);
    QImageWriter writer(copy, format);
    if (copy.isEmpty() || !writer.write(picture)) {
        return std::nullopt;
    }
    return copy;
}
