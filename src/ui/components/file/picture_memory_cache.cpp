/*
 * Keeps decoded images in one process-wide QCache keyed by URL, costed in KiB against a 64 MiB
 * total.
 */
#include "ui/components/file/picture_memory_cache.h"

#include <QCache>

namespace {

constexpr int budgetKiB = 64 * 1024;

QCache<QUrl, QImage> &pictures() {
    static QCache<QUrl, QImage> cache(budgetKiB);
    return cache;
}

}  // namespace

std::optional<QImage> PictureMemoryCache::find(const QUrl &url) {
    if (const QImage *picture = pictures().object(url)) {
        return *picture;
    }
    return std::nullopt;
}

void PictureMemoryCache::insert(const QUrl &url, const QImage &picture) {
    // The cost is the size in KiB, at least 1; a picture larger than the whole budget is not
    // stored.
    const qsizetype cost = qMax<qsizetype>(1, picture.sizeInBytes() / 1024);
    if (cost <= budgetKiB) {
        pictures().insert(url, new QImage(picture), cost);
    }
}

void PictureMemoryCache::clear() { pictures().clear(); }
