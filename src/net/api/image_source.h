#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Where a picture given by a path comes from, and how to ask for it:
// - empty: the default portrait among the assets;
// - beginning with "assets": that asset;
// - a bare file id (no "/") or an address beginning with "http": the network (a file id through
//   its preview address), with the token only when the address is on the API's own origin;
// - anything else: a local file.
struct ImageSource {
    enum class Kind { asset, network, localFile };

    static constexpr const char *defaultAvatar = "assets/images/icon_avatar_def.png";

    Kind kind = Kind::asset;
    QString path;  // the asset or local file
    QUrl url;      // the network address
    QList<QPair<QByteArray, QByteArray>> headers;
    // A stored file never changes under its id, so its cached copy needs no revalidation.
    bool immutable = false;

    static ImageSource of(const QString &path, const QString &baseUrl, const QString &token);

    // "/file-service/file/preview/" and the id as one path segment.
    static QString previewPath(const QString &fileId);
    // The base URL and previewPath.
    static QString previewUrl(const QString &baseUrl, const QString &fileId);
};
