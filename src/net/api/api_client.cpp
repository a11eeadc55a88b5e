#include "net/api/api_client.h"

#include "config/build_config.h"
#include "net/interceptor/standard_interceptors.h"

ApiClient &ApiClient::instance() {
    // Created on first use, after start-up fixed the flavour.
    static ApiClient client(buildConfig().baseUrl());
    return client;
}

ApiClient::ApiClient(const QString &baseUrl) : BaseHttp(baseUrl, defaultLimits(), standardInterceptors()) {}
