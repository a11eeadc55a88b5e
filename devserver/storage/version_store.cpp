/*
 * Keeps announced application versions in one SQLite table, each row holding the lookup fields in
 * columns and the full JSON record beside them. publish appends a row, withdrawAll empties the
 * table, and the two readers pick the newest matching row. versionOf turns a selected row back
 * into a Version, so both readers select the same four columns in the same order.
 */
#include "storage/version_store.h"

#include "storage/dev_database.h"

namespace {

// Columns: 0 system, 1 project code, 2 version code, 3 record.
VersionStore::Version versionOf(const QSqlQuery &query) {
    return VersionStore::Version{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                 DevDatabase::recordOf(query.value(3))};
}

}  // namespace

QStringList VersionStore::schema() const {
    // The old table is dropped each time this schema is applied, and the new one starts empty
    // because seed adds nothing.
    return {
        // Earlier data directories announced a version from the seed.
        QStringLiteral("DROP TABLE IF EXISTS app_versions"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS announced_versions (opt_system TEXT NOT NULL,"
                       " project_code TEXT, version_code INTEGER NOT NULL, version_name TEXT NOT NULL,"
                       " record TEXT NOT NULL)"),
    };
}

bool VersionStore::publish(const Version &version) {
    QSqlQuery insert = database_.query();
    insert.prepare(
        QStringLiteral("INSERT INTO announced_versions (opt_system, project_code, version_code,"
                       " version_name, record) VALUES (?, ?, ?, ?, ?)"));
    insert.addBindValue(version.optSystem);
    insert.addBindValue(version.projectCode);
    insert.addBindValue(version.versionCode);
    // version_name is copied out of the record's "version" so byName can search a column rather
    // than the JSON.
    insert.addBindValue(version.record.value(QStringLiteral("version")).toString());
    insert.addBindValue(DevDatabase::compact(version.record));
    return insert.exec();
}

bool VersionStore::withdrawAll() { return database_.execute({QStringLiteral("DELETE FROM announced_versions")}); }

std::optional<VersionStore::Version> VersionStore::latestVersion(const QString &optSystem,
                                                                 const QString &projectCode) const {
    QSqlQuery query = database_.query();
    // Rows without a project code apply to every package. The highest version code wins, and among
    // equal codes the last one published. With 5 for all packages and 4 for project x, a query for
    // x answers 5.
    query.prepare(
        QStringLiteral("SELECT opt_system, project_code, version_code, record FROM announced_versions"
                       " WHERE opt_system = ? AND (project_code IS NULL OR project_code = ?)"
                       " ORDER BY version_code DESC, rowid DESC LIMIT 1"));
    query.addBindValue(optSystem);
    query.addBindValue(projectCode);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return versionOf(query);
}

std::optional<VersionStore::Version> VersionStore::byName(const QString &versionName) const {
    QSqlQuery query = database_.query();
    // Several rows may share a name; the one published last is answered.
    query.prepare(
        QStringLiteral("SELECT opt_system, project_code, version_code, record FROM announced_versions"
                       " WHERE version_name = ? ORDER BY rowid DESC LIMIT 1"));
    query.addBindValue(versionName);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return versionOf(query);
}
