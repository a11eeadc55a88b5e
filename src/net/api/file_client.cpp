/*
 * Provides the application's single file client, built on the configured base URL, with its
 * picture cache switched on.
 */
#include "net/api/file_client.h"

#include "config/build_config.h"
#include "net/interceptor/standard_interceptors.h"
#include "util/file_util.h"

FileClient &FileClient::instance() {
    static FileClient client(buildConfig().baseUrl());
    // A function-local static is initialised only once, on the first call, so the cache is enabled
    // a single time however often instance() runs.
    static const bool cached = [] {
        client.enableDiskCache(pictureCacheDirectory(), pictureCacheBytes);
        return true;
    }();
    Q_UNUSED(cached)
    return client;
}

FileClient::FileClient(const QString &baseUrl) : BaseHttp(baseUrl, defaultLimits(), standardInterceptors()) {}

QString FileClient::pictureCacheDirectory() { return FileUtil::cacheDirectory() + QStringLiteral("/pictures"); }
