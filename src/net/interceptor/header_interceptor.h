#pragma once

#include "net/interceptor/interceptor.h"

// Stamps every request with "Authorization", "version" and "platform".
class HeaderInterceptor final : public Interceptor {
public:
    void onRequest(HttpRequest &request) override;

    // "{appVersion: 1.2.0}" for the version 1.2.0.
    static QByteArray versionHeader(const QString &versionName);
};
