#include "routes/version_routes.h"

#include "dev_router.h"
#include "storage/version_store.h"

namespace VersionRoutes {

void install(DevRouter &router, VersionStore &versions) {
    router.add("GET", QStringLiteral("/version-service/version/checkVersion"), DevRouter::Access::open,
               [&versions](const DevRequest &request) {
                   bool numeric = false;
                   const int versionCode = request.param(QStringLiteral("versionCode")).toInt(&numeric);
                   if (!numeric || request.param(QStringLiteral("projectType")) != QLatin1String("3")) {
                       return DevResponse::fail(QStringLiteral("版本参数不正确"));
                   }
                   const auto latest = versions.latestVersion(request.param(QStringLiteral("optSystem")),
                                                              request.param(QStringLiteral("projectCode")));
                   if (!latest) {
                       return DevResponse::ok(QJsonObject{{QStringLiteral("hasUpdate"), false}});
                   }
                   QJsonObject record = latest->record;
                   record.insert(QStringLiteral("hasUpdate"), versionCode < latest->versionCode);
                   return DevResponse::ok(record);
               });
}

}  // namespace VersionRoutes
