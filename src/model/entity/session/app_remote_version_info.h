#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The answer of the version check.
struct AppRemoteVersionInfo {
    std::optional<QString> path;
    bool hasUpdate = false;
    QString content;
    bool isForce = false;

    static AppRemoteVersionInfo fromJson(const QJsonObject &json);
    // A new version exists and can be downloaded.
    bool newVersionAvailable() const { return hasUpdate && path && !path->isEmpty(); }
};
