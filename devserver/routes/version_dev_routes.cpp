/*
 * Lets a developer announce a version with POST "/dev/versions" and withdraw every announcement
 * with DELETE. The POST body is read through JsonBody. versionOf adds its own range and format
 * checks after the reads, each guarded by isValid so it runs only while nothing has been refused.
 * A version that passes is published to the VersionStore. It is answered through
 * VersionRoutes::offerOf, so the caller sees exactly what the version check will offer, download
 * path included.
 */
#include "routes/version_dev_routes.h"

#include "dev_router.h"
#include "json_body.h"
#include "routes/version_routes.h"

#include <QRegularExpression>

#include <limits>

namespace VersionDevRoutes {

namespace {

// The four accepted optSystem values, compared as text; "01" or an empty value is refused.
const QStringList systems{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};

// {"optSystem", "versionCode", "version", "content", "isForce", "fileSize", "projectCode", "path"}; without a
// "path" the package downloads from the devserver.
std::optional<VersionStore::Version> versionOf(JsonBody &body) {
    // A letter or digit, then up to 31 letters, digits, '.', '+' or '-', so 32 characters at most;
    // e.g. "2.1.0+dev" passes and ".1" fails.
    static const QRegularExpression versionName(QStringLiteral("^[0-9A-Za-z][0-9A-Za-z.+-]{0,31}$"));
    VersionStore::Version version;
    version.optSystem = body.text(QStringLiteral("optSystem"));
    if (body.isValid() && !systems.contains(version.optSystem)) {
        body.refuse(QStringLiteral("optSystem"), QStringLiteral("optSystem 应为 1、2、3 或 4"));
    }
    version.projectCode = body.optionalText(QStringLiteral("projectCode"));
    const qint64 code = body.integer(QStringLiteral("versionCode"));
    // The upper bound is int's maximum because versionCode is kept as an int; zero and negatives
    // are refused.
    if (body.isValid() && (code < 1 || code > std::numeric_limits<int>::max())) {
        body.refuse(QStringLiteral("versionCode"), QStringLiteral("versionCode 应为正整数"));
    }
    // The cast runs even after a refusal, but then the function answers nullopt and the value is
    // never used.
    version.versionCode = int(code);
    const QString name = body.text(QStringLiteral("version"));
    if (body.isValid() && !versionName.match(name).hasMatch()) {
        body.refuse(QStringLiteral("version"), QStringLiteral("version 只能由字母、数字和 . + - 组成"));
    }
    const std::optional<double> fileSize = body.optionalNumber(QStringLiteral("fileSize"));
    // A missing fileSize is allowed and stored as 0; only a negative number is refused.
    if (fileSize && *fileSize < 0) {
        body.refuse(QStringLiteral("fileSize"));
    }
    const std::optional<QString> path = body.nullableText(QStringLiteral("path"));
    const bool isForce = body.optionalBoolean(QStringLiteral("isForce")).value_or(false);
    version.record =
        QJsonObject{{QStringLiteral("version"), name},
                    {QStringLiteral("content"), body.nullableText(QStringLiteral("content")).value_or(QString())},
                    {QStringLiteral("isForce"), isForce},
                    {QStringLiteral("fileSize"), fileSize.value_or(0.0)},
                    {QStringLiteral("path"), path ? QJsonValue(*path) : QJsonValue()}};
    return body.isValid() ? std::optional(version) : std::nullopt;
}

}  // namespace

void install(DevRouter &router, VersionStore &versions) {
    // Announces a version; answers it as the version check offers it.
    router.add("POST", QStringLiteral("/dev/versions"), DevRouter::Access::open,
               [&versions](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   // versionOf runs only on a body that parsed. A parse failure and a refused
                   // field both end in the body's own bad-request answer.
                   const std::optional<VersionStore::Version> version = body.isValid() ? versionOf(body) : std::nullopt;
                   if (!version) {
                       return body.badRequest();
                   }
                   if (!versions.publish(*version)) {
                       return DevResponse::fail(QStringLiteral("发布版本失败"));
                   }
                   return DevResponse::ok(VersionRoutes::offerOf(*version, request.origin));
               });
    router.add("DELETE", QStringLiteral("/dev/versions"), DevRouter::Access::open, [&versions](const DevRequest &) {
        return versions.withdrawAll() ? DevResponse::ok() : DevResponse::fail(QStringLiteral("撤回版本失败"));
    });
}

}  // namespace VersionDevRoutes
