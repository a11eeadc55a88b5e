/*
 * Resolves a picture path to where it is fetched from, testing the cases in the order the header
 * lists them.
 */
#include "net/api/image_source.h"

#include "net/api/url_origin.h"

ImageSource ImageSource::of(const QString &path, const QString &baseUrl, const QString &token) {
    ImageSource source;
    if (path.isEmpty()) {
        source.path = QString::fromLatin1(defaultAvatar);
        return source;
    }
    if (path.startsWith(QLatin1String("assets"))) {
        source.path = path;
        return source;
    }
    // The "http" prefix also covers "https"; only a path without it that holds a "/" is local, so
    // "abc123" becomes a preview address.
    const bool address = path.startsWith(QLatin1String("http"));
    if (!address && path.contains(QLatin1Char('/'))) {
        source.kind = Kind::localFile;
        source.path = path;
        return source;
    }
    source.kind = Kind::network;
    // Only file ids count as immutable; full addresses are revalidated.
    source.immutable = !address;
    source.url = QUrl(address ? path : previewUrl(baseUrl, path));
    if (UrlOrigin::same(source.url, QUrl(baseUrl))) {
        source.headers.append({QByteArray("Authorization"), token.toUtf8()});
    }
    return source;
}

QString ImageSource::previewPath(const QString &fileId) {
    // The id is percent-encoded whole, so "a/b" becomes "a%2Fb" and stays one path segment.
    return QStringLiteral("/file-service/file/preview/") + QString::fromLatin1(QUrl::toPercentEncoding(fileId));
}

QString ImageSource::previewUrl(const QString &baseUrl, const QString &fileId) { return baseUrl + previewPath(fileId); }
