/*
 * Answers the client's version check from the latest published version and serves a plain-text
 * placeholder as its download. offerOf is shared with the publishing routes, so both answer the
 * same record. It fills in a download path under the caller's origin when the record has none.
 * download maps that file name back to the version by name.
 */
#include "routes/version_routes.h"

#include "dev_router.h"

#include <QRegularExpression>

namespace VersionRoutes {

namespace {

const QString downloadPath = QStringLiteral("/version-service/download/");

// E.g. version "2.1.0" gives "chenglan-2.1.0.txt", the name the download route parses back.
QString packageName(const QString &versionName) { return QStringLiteral("chenglan-%1.txt").arg(versionName); }

DevResponse check(const DevRequest &request, const VersionStore &versions) {
    bool numeric = false;
    const int versionCode = request.param(QStringLiteral("versionCode")).toInt(&numeric);
    // versionCode must parse as an integer and projectType must be exactly "3"; either failure
    // answers a failure envelope.
    if (!numeric || request.param(QStringLiteral("projectType")) != QLatin1String("3")) {
        return DevResponse::fail(QStringLiteral("版本参数不正确"));
    }
    const auto latest = versions.latestVersion(request.param(QStringLiteral("optSystem")),
                                               request.param(QStringLiteral("projectCode")));
    if (!latest) {
        // With nothing published, the answer is just hasUpdate false, with no version fields.
        return DevResponse::ok(QJsonObject{{QStringLiteral("hasUpdate"), false}});
    }
    QJsonObject offer = offerOf(*latest, request.origin);
    // The offer is answered even when the client is current. hasUpdate is true only for a lower
    // code; e.g. client 5 against latest 7 gives true, 7 against 7 gives false.
    offer.insert(QStringLiteral("hasUpdate"), versionCode < latest->versionCode);
    return DevResponse::ok(offer);
}

// A stand-in package: a short text that names the version and its notes.
DevResponse download(const DevRequest &request, const VersionStore &versions) {
    static const QRegularExpression package(QStringLiteral("^chenglan-(.+)\\.txt$"));
    const QString name = request.pathTail();
    const QRegularExpressionMatch match = package.match(name);
    const QString versionName = match.captured(1);
    // A file name that doesn't fit the package pattern is treated like an unknown version.
    const std::optional<VersionStore::Version> version = match.hasMatch() ? versions.byName(versionName) : std::nullopt;
    if (!version) {
        // Not found is 404 both as the HTTP status and inside the envelope.
        return DevResponse::envelope(404, 404, QStringLiteral("安装包不存在"), QJsonValue());
    }
    const QString text = QStringLiteral("澄岚调解 %1\n\n演示服务器提供的安装包占位文件，不含可安装的程序。\n\n%2\n")
                             .arg(versionName, version->record.value(QStringLiteral("content")).toString());
    DevResponse response = DevResponse::raw(200, "text/plain; charset=utf-8", text.toUtf8());
    // The requested file name is echoed as the attachment name.
    response.headers.append(
        qMakePair(QByteArray("Content-Disposition"), "attachment; filename=\"" + name.toLatin1() + '"'));
    return response;
}

}  // namespace

QJsonObject offerOf(const VersionStore::Version &version, const QString &origin) {
    QJsonObject offer = version.record;
    // A string path is kept. Null or missing becomes origin + "/api" + download path + package
    // name, e.g. "<origin>/api/version-service/download/chenglan-2.1.0.txt".
    if (!offer.value(QStringLiteral("path")).isString()) {
        const QString versionName = offer.value(QStringLiteral("version")).toString();
        offer.insert(QStringLiteral("path"), origin + QStringLiteral("/api") + downloadPath + packageName(versionName));
    }
    return offer;
}

void install(DevRouter &router, VersionStore &versions) {
    router.add("GET", QStringLiteral("/version-service/version/checkVersion"), DevRouter::Access::open,
               [&versions](const DevRequest &request) { return check(request, versions); });
    router.add("GET", downloadPath, DevRouter::Access::open,
               [&versions](const DevRequest &request) { return download(request, versions); });
}

}  // namespace VersionRoutes
