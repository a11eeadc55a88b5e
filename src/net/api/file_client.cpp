#include "net/api/file_client.h"

#include "config/build_config.h"
#include "net/interceptor/standard_interceptors.h"

FileClient &FileClient::instance() {
    static FileClient client(buildConfig().baseUrl());
    return client;
}

FileClient::FileClient(const QString &baseUrl) : BaseHttp(baseUrl, defaultLimits(), standardInterceptors()) {}
