#pragma once

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The devserver's state in SQLite: seeded with demo data on first start, kept across restarts.
class DevDatabase {
public:
    // Opens (and, when new or `reseed` is set, seeds) the database in `dataDirectory`.
    bool open(const QString &dataDirectory, bool reseed, QString *problem);

    std::optional<QJsonObject> userById(const QString &id) const;
    std::optional<QJsonObject> userByMobile(const QString &mobile) const;

    // Opaque random tokens; a user may hold several sessions (one per device).
    QString createSession(const QString &userId, const QString &deviceId);
    std::optional<QString> userIdForToken(const QString &token) const;

    struct VersionRow {
        int versionCode = 0;
        QJsonObject record;
    };
    std::optional<VersionRow> latestVersion(const QString &optSystem, const QString &projectCode) const;

    QSqlDatabase &sql() { return db_; }

private:
    bool createSchema();
    bool seed();

    QSqlDatabase db_;
};
