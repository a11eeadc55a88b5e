#pragma once

#include "storage/area_store.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The version area: the published versions of the application per operating system.
class VersionStore : public AreaStore {
public:
    struct Version {
        int versionCode = 0;
        QJsonObject record;
    };

    using AreaStore::AreaStore;

    bool seed() override;

    std::optional<Version> latestVersion(const QString &optSystem, const QString &projectCode) const;

protected:
    QStringList schema() const override;
};
