/*
 * Asks "/version-service" whether a newer app version exists, and maps the running platform to the
 * server's system code. The query combines the caller's system, project and version codes with a
 * fixed project type. The reply must be an object that decodes into AppRemoteVersionInfo.
 */
#include "net/service/app_version_service.h"

#include "net/api/api_client.h"
#include "util/device.h"
#include "util/json_reader.h"

namespace {

QList<QPair<QString, QString>> versionQuery(const QString &optSystem, const QString &projectCode,
                                            const QString &versionCode) {
    // projectType is always "3"; the other three values come from the caller, for example
    // optSystem() for the system.
    return {{QStringLiteral("versionCode"), versionCode},
            {QStringLiteral("projectType"), QStringLiteral("3")},
            {QStringLiteral("projectCode"), projectCode},
            {QStringLiteral("optSystem"), optSystem}};
}

}  // namespace

AppVersionService::AppVersionService(BaseHttp &client) : client_(client) {}

AppVersionService &AppVersionService::instance() {
    static AppVersionService service(ApiClient::instance());
    return service;
}

QCoro::Task<AppRemoteVersionInfo> AppVersionService::checkAppVersion(QString optSystem, QString projectCode,
                                                                     QString versionCode) {
    const HttpResponse response = co_await client_.get(QStringLiteral("/version-service/version/checkVersion"),
                                                       versionQuery(optSystem, projectCode, versionCode));
    // A data that is not an object fails in requireObject rather than giving an empty info.
    co_return AppRemoteVersionInfo::fromJson(JsonReader::requireObject(response.data, "AppRemoteVersionInfo"));
}

// The platforms are tested in the order Android, iOS, macOS; a platform that matches none of them
// gets "3".
QString AppVersionService::optSystem() {
    if (Device::isAndroid()) {
        return QStringLiteral("1");
    }
    if (Device::isIOS()) {
        return QStringLiteral("2");
    }
    if (Device::isMacOS()) {
        return QStringLiteral("4");
    }
    return QStringLiteral("3");
}
