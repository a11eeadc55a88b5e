#include "storage/version_store.h"

#include "demo_seed.h"
#include "storage/dev_database.h"

QStringList VersionStore::schema() const {
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS app_versions (opt_system TEXT NOT NULL, project_code TEXT,"
                           " version_code INTEGER NOT NULL, record TEXT NOT NULL)")};
}

bool VersionStore::seed() {
    QSqlQuery insert = database_.query();
    insert.prepare(QStringLiteral(
        "INSERT INTO app_versions (opt_system, project_code, version_code, record) VALUES (?, ?, ?, ?)"));
    for (const auto &version : DemoSeed::versions()) {
        insert.addBindValue(version.optSystem);
        insert.addBindValue(version.projectCode);
        insert.addBindValue(version.versionCode);
        insert.addBindValue(DevDatabase::compact(version.record));
        if (!insert.exec()) {
            return false;
        }
    }
    return true;
}

std::optional<VersionStore::Version> VersionStore::latestVersion(const QString &optSystem,
                                                                 const QString &projectCode) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record, version_code FROM app_versions WHERE opt_system = ? AND (project_code IS"
                                 " NULL OR project_code = '' OR project_code = ?) ORDER BY version_code DESC LIMIT 1"));
    query.addBindValue(optSystem);
    query.addBindValue(projectCode);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return Version{query.value(1).toInt(), DevDatabase::recordOf(query.value(0))};
}
