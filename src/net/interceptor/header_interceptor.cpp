#include "net/interceptor/header_interceptor.h"

#include "model/storage/sp_helper.h"
#include "util/platform_utils.h"

void HeaderInterceptor::onRequest(HttpRequest &request) {
    // Before login the header is sent empty, not left out: an empty, non-null value.
    QByteArray token = SpHelper::getUserToken().toUtf8();
    if (token.isNull()) {
        token = QByteArray("", 0);
    }
    request.setHeader("Authorization", token);
    request.setHeader("version", versionHeader(PlatformUtils::getAppVersion()));
    request.setHeader("platform", PlatformUtils::getDevicePlatform().toUtf8());
}

QByteArray HeaderInterceptor::versionHeader(const QString &versionName) {
    return QByteArray("{appVersion: ") + versionName.toUtf8() + '}';
}
