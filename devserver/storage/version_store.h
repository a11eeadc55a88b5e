#pragma once

#include "storage/area_store.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The version area: the versions of the application announced per operating system. None is announced
// at first; tests and demos publish one through a development endpoint.
class VersionStore : public AreaStore {
public:
    struct Version {
        QString optSystem;
        QString projectCode;  // none: every package
        int versionCode = 0;
        // {"version", "content", "isForce", "fileSize", "path"}; a null "path" is a download from
        // the devserver itself.
        QJsonObject record;
    };

    using AreaStore::AreaStore;

    bool seed() override { return true; }

    bool publish(const Version &version);
    bool withdrawAll();
    std::optional<Version> latestVersion(const QString &optSystem, const QString &projectCode) const;
    // An announced version by its name ("1.2.0").
    std::optional<Version> byName(const QString &versionName) const;

protected:
    QStringList schema() const override;
};
