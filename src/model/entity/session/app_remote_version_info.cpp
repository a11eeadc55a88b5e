/*
 * Decodes the version check answer into the fields used to offer an update.
 */
#include "model/entity/session/app_remote_version_info.h"

#include "util/json_reader.h"

AppRemoteVersionInfo AppRemoteVersionInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "AppRemoteVersionInfo");
    AppRemoteVersionInfo info;
    info.path = read.optText(QStringLiteral("path"));
    // Absent flags default to false, so no update is offered and none is forced.
    info.hasUpdate = read.boolean(QStringLiteral("hasUpdate"), false);
    read.optReal(QStringLiteral("fileSize"));  // read, not kept
    // An absent "content" gives an empty text.
    info.content = read.text(QStringLiteral("content"), QString());
    read.optText(QStringLiteral("version"));  // read, not kept
    info.isForce = read.boolean(QStringLiteral("isForce"), false);
    return info;
}
