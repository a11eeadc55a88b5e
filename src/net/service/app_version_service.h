/*
 * Declares the version-check service, which is bound to one client reference, plus a static
 * mapping from the running platform to the server's system code.
 */
#pragma once

#include "model/entity/session/app_remote_version_info.h"

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/version-service": the version check.
class AppVersionService {
public:
    explicit AppVersionService(BaseHttp &client);
    static AppVersionService &instance();

    QCoro::Task<AppRemoteVersionInfo> checkAppVersion(QString optSystem, QString projectCode, QString versionCode);
    // "1" Android, "2" iOS, "4" macOS, "3" everything else.
    static QString optSystem();

private:
    BaseHttp &client_;
};
