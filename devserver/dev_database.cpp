#include "dev_database.h"

#include "demo_seed.h"

#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

std::optional<QJsonObject> firstJson(QSqlQuery &query) {
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return QJsonDocument::fromJson(query.value(0).toByteArray()).object();
}

}  // namespace

bool DevDatabase::open(const QString &dataDirectory, bool reseed, QString *problem) {
    QDir().mkpath(dataDirectory);
    const QString file = QDir(dataDirectory).filePath(QStringLiteral("devserver.sqlite"));
    if (reseed) {
        QFile::remove(file);
    }
    const bool fresh = !QFile::exists(file);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("devserver"));
    db_.setDatabaseName(file);
    if (!db_.open()) {
        *problem = db_.lastError().text();
        return false;
    }
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    if (!createSchema() || (fresh && !seed())) {
        *problem = db_.lastError().text();
        return false;
    }
    return true;
}

bool DevDatabase::createSchema() {
    const char *statements[] = {
        "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, mobile TEXT UNIQUE NOT NULL, profile TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id TEXT NOT NULL, device_id TEXT,"
        " created_at TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS app_versions (opt_system TEXT NOT NULL, project_code TEXT, version_code INTEGER"
        " NOT NULL, record TEXT NOT NULL)",
    };
    QSqlQuery query(db_);
    for (const char *statement : statements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            return false;
        }
    }
    return true;
}

bool DevDatabase::seed() {
    db_.transaction();
    QSqlQuery insertUser(db_);
    insertUser.prepare(QStringLiteral("INSERT INTO users (id, mobile, profile) VALUES (?, ?, ?)"));
    for (const QJsonObject &user : DemoSeed::users()) {
        insertUser.addBindValue(user.value(QStringLiteral("id")).toString());
        insertUser.addBindValue(user.value(QStringLiteral("mobile")).toString());
        insertUser.addBindValue(QJsonDocument(user).toJson(QJsonDocument::Compact));
        if (!insertUser.exec()) {
            db_.rollback();
            return false;
        }
    }
    QSqlQuery insertVersion(db_);
    insertVersion.prepare(QStringLiteral(
        "INSERT INTO app_versions (opt_system, project_code, version_code, record) VALUES (?, ?, ?, ?)"));
    for (const auto &version : DemoSeed::versions()) {
        insertVersion.addBindValue(version.optSystem);
        insertVersion.addBindValue(version.projectCode);
        insertVersion.addBindValue(version.versionCode);
        insertVersion.addBindValue(QJsonDocument(version.record).toJson(QJsonDocument::Compact));
        if (!insertVersion.exec()) {
            db_.rollback();
            return false;
        }
    }
    return db_.commit();
}

std::optional<QJsonObject> DevDatabase::userById(const QString &id) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE id = ?"));
    query.addBindValue(id);
    return firstJson(query);
}

std::optional<QJsonObject> DevDatabase::userByMobile(const QString &mobile) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE mobile = ?"));
    query.addBindValue(mobile);
    return firstJson(query);
}

QString DevDatabase::createSession(const QString &userId, const QString &deviceId) {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QString token = QString::fromLatin1(random.toHex());
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "INSERT INTO sessions (token, user_id, device_id, created_at) VALUES (?, ?, ?, datetime('now'))"));
    query.addBindValue(token);
    query.addBindValue(userId);
    query.addBindValue(deviceId);
    query.exec();
    return token;
}

std::optional<QString> DevDatabase::userIdForToken(const QString &token) const {
    if (token.isEmpty()) {
        return std::nullopt;
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"));
    query.addBindValue(token);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toString();
}

std::optional<DevDatabase::VersionRow> DevDatabase::latestVersion(const QString &optSystem,
                                                                  const QString &projectCode) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT record, version_code FROM app_versions WHERE opt_system = ? AND (project_code IS NULL OR"
                                 " project_code = '' OR project_code = ?) ORDER BY version_code DESC LIMIT 1"));
    query.addBindValue(optSystem);
    query.addBindValue(projectCode);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return VersionRow{query.value(1).toInt(), QJsonDocument::fromJson(query.value(0).toByteArray()).object()};
}
