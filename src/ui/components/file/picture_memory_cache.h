#pragma once

#include <QImage>
#include <QUrl>

#include <optional>

// Decoded pictures of stored files, kept in memory (up to 64 MiB) so that a picture shown again
// appears at once, without reading and decoding it from the disk cache. Only stored files are kept:
// a file never changes under its id.
class PictureMemoryCache {
public:
    static std::optional<QImage> find(const QUrl &url);
    static void insert(const QUrl &url, const QImage &picture);
    static void clear();
};
