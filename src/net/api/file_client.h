#pragma once

#include "net/api/base_http.h"

// The client of uploads, downloads, pictures and document recognition: 60 s for each phase.
// The application's instance keeps pictures in a disk cache inside the application's cache folder.
class FileClient final : public BaseHttp {
public:
    static FileClient &instance();
    static TimeLimits defaultLimits() { return TimeLimits{60000, 60000, 60000}; }
    static constexpr qint64 pictureCacheBytes = 100 * 1024 * 1024;
    static QString pictureCacheDirectory();

    explicit FileClient(const QString &baseUrl);
};
