/*
 * Keeps the devserver's users, sessions, one-time codes, companies, memberships, notices and app
 * versions in one SQLite file. open() must run before any other call. It creates the directory,
 * opens the named connection held in db_ and creates every table that is missing. Only when the
 * file did not exist does it fill the tables from DemoSeed, in one transaction. Whole records are
 * stored as compact JSON text beside the columns that queries filter on. Readers parse that text
 * back and add fields that live only in columns, such as a message's id and read flag or a
 * member's role.
 */
#include "dev_database.h"

#include "demo_seed.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Returns the first row's first column parsed as a JSON object. The result is nullopt only when
// the query fails or finds no row; text that is not a JSON object parses to an empty object rather
// than nullopt.
std::optional<QJsonObject> firstJson(QSqlQuery &query) {
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return QJsonDocument::fromJson(query.value(0).toByteArray()).object();
}

}  // namespace

bool DevDatabase::open(const QString &dataDirectory, bool reseed, QString *problem) {
    // mkpath also creates missing parents and leaves an existing directory as it is.
    QDir().mkpath(dataDirectory);
    const QString file = QDir(dataDirectory).filePath(QStringLiteral("devserver.sqlite"));
    if (reseed) {
        QFile::remove(file);
    }
    // This is checked after the optional removal, so reseed always leads to a fresh file and
    // therefore to seeding. An existing file keeps its data and only gains any missing tables.
    const bool fresh = !QFile::exists(file);
    // The connection is registered under its own name, "devserver", so it stays apart from Qt's
    // default connection.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("devserver"));
    db_.setDatabaseName(file);
    // `problem` is written only on failure and must then point to a string.
    if (!db_.open()) {
        *problem = db_.lastError().text();
        return false;
    }
    // Switches SQLite to write-ahead logging. The result is not checked, so open still succeeds if
    // the mode stays unchanged.
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // The schema comes before seeding because the seed inserts into these tables. Whichever step
    // failed, the text reported is the connection's last error.
    if (!createSchema() || (fresh && !seed())) {
        *problem = db_.lastError().text();
        return false;
    }
    return true;
}

bool DevDatabase::createSchema() {
    // Every statement uses IF NOT EXISTS, so running them on an existing file changes nothing.
    // messages.seq is AUTOINCREMENT, which gives newer notices larger numbers; messagesOf sorts on
    // it to list the newest first.
    const char *statements[] = {
        "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, mobile TEXT UNIQUE NOT NULL, profile TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id TEXT NOT NULL, device_id TEXT,"
        " created_at TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS codes (id TEXT PRIMARY KEY, kind TEXT NOT NULL, mobile TEXT, code TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS companies (id TEXT PRIMARY KEY, record TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS memberships (company_id TEXT NOT NULL, user_id TEXT NOT NULL, role TEXT NOT NULL,"
        " PRIMARY KEY (company_id, user_id))",
        "CREATE TABLE IF NOT EXISTS messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
        " record TEXT NOT NULL, read INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE IF NOT EXISTS app_versions (opt_system TEXT NOT NULL, project_code TEXT, version_code INTEGER"
        " NOT NULL, record TEXT NOT NULL)",
    };
    QSqlQuery query(db_);
    for (const char *statement : statements) {
        // Stops at the first failing statement; tables created before it stay in place.
        if (!query.exec(QString::fromLatin1(statement))) {
            return false;
        }
    }
    return true;
}

// All demo rows go into one transaction. A failed user, company, membership or version insert
// rolls everything back and returns false, so a half-seeded file is never committed. Because
// users.mobile is UNIQUE, two demo users with the same mobile cause such a failure.
bool DevDatabase::seed() {
    db_.transaction();
    QSqlQuery insertUser(db_);
    insertUser.prepare(QStringLiteral("INSERT INTO users (id, mobile, profile) VALUES (?, ?, ?)"));
    for (const QJsonObject &user : DemoSeed::users()) {
        insertUser.addBindValue(user.value(QStringLiteral("id")).toString());
        insertUser.addBindValue(user.value(QStringLiteral("mobile")).toString());
        // The whole user object, id and mobile included, is kept as the profile that userById and
        // userByMobile return.
        insertUser.addBindValue(QJsonDocument(user).toJson(QJsonDocument::Compact));
        if (!insertUser.exec()) {
            db_.rollback();
            return false;
        }
    }
    QSqlQuery insertCompany(db_);
    insertCompany.prepare(QStringLiteral("INSERT INTO companies (id, record) VALUES (?, ?)"));
    for (const QJsonObject &company : DemoSeed::companies()) {
        insertCompany.addBindValue(company.value(QStringLiteral("id")).toString());
        insertCompany.addBindValue(QJsonDocument(company).toJson(QJsonDocument::Compact));
        if (!insertCompany.exec()) {
            db_.rollback();
            return false;
        }
    }
    QSqlQuery insertMembership(db_);
    insertMembership.prepare(QStringLiteral("INSERT INTO memberships (company_id, user_id, role) VALUES (?, ?, ?)"));
    for (const auto &membership : DemoSeed::memberships()) {
        insertMembership.addBindValue(membership.companyId);
        insertMembership.addBindValue(membership.userId);
        insertMembership.addBindValue(membership.role);
        if (!insertMembership.exec()) {
            db_.rollback();
            return false;
        }
    }
    // Notices go through storeMessage inside the same transaction, so they receive seq numbers in
    // the order DemoSeed lists them.
    for (const auto &[userId, message] : DemoSeed::messages()) {
        storeMessage(userId, message);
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
    // Returns the commit's result, so a commit that fails still makes open report failure.
    return db_.commit();
}

std::optional<QJsonObject> DevDatabase::userById(const QString &id) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE id = ?"));
    query.addBindValue(id);
    return firstJson(query);
}

// mobile is UNIQUE, so at most one profile can match; the result is nullopt when none does.
std::optional<QJsonObject> DevDatabase::userByMobile(const QString &mobile) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE mobile = ?"));
    query.addBindValue(mobile);
    return firstJson(query);
}

QString DevDatabase::createSession(const QString &userId, const QString &deviceId) {
    // 32 random bytes from the system generator become a 64-character lowercase hex token.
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

// Collects the tokens first and then deletes the same set, so the caller can tell those sessions
// to sign out. If keptToken is not one of the user's tokens, every session of the user ends.
QStringList DevDatabase::endOtherSessions(const QString &userId, const QString &keptToken) {
    QStringList ended;
    QSqlQuery others(db_);
    others.prepare(QStringLiteral("SELECT token FROM sessions WHERE user_id = ? AND token <> ?"));
    others.addBindValue(userId);
    others.addBindValue(keptToken);
    // A failed select yields an empty list, but the delete below still runs.
    if (others.exec()) {
        while (others.next()) {
            ended.append(others.value(0).toString());
        }
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM sessions WHERE user_id = ? AND token <> ?"));
    query.addBindValue(userId);
    query.addBindValue(keptToken);
    query.exec();
    return ended;
}

QString DevDatabase::storeCode(const QString &kind, const QString &mobile, const QString &code, int lifetimeSeconds) {
    // The returned id names this code for the client; the code itself is checked later by
    // consumeCode.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO codes (id, kind, mobile, code, expires_at) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(kind);
    query.addBindValue(mobile);
    query.addBindValue(code);
    // Stored as an absolute Unix time. For example, now 1000 with a lifetime of 300 gives 1300,
    // and consumeCode accepts the code through second 1300.
    query.addBindValue(QDateTime::currentSecsSinceEpoch() + lifetimeSeconds);
    query.exec();
    return id;
}

// Returns false and changes nothing when the id is unknown, belongs to another kind, or the
// mobile, code or expiry does not match. A wrong guess therefore leaves the code usable until it
// expires.
bool DevDatabase::consumeCode(const QString &kind, const QString &id, const QString &mobile, const QString &code) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT mobile, code, expires_at FROM codes WHERE id = ? AND kind = ?"));
    query.addBindValue(id);
    query.addBindValue(kind);
    if (!query.exec() || !query.next()) {
        return false;
    }
    // A null mobile skips the mobile check; an empty but non-null string must equal the stored
    // mobile.
    const bool sameMobile = mobile.isNull() || query.value(0).toString() == mobile;
    // Letters are compared without regard to case, whatever the kind.
    const bool sameCode = query.value(1).toString().compare(code, Qt::CaseInsensitive) == 0;
    // The check is inclusive: a code whose expiry equals the current second still counts.
    const bool valid = query.value(2).toLongLong() >= QDateTime::currentSecsSinceEpoch();
    if (!(sameMobile && sameCode && valid)) {
        return false;
    }
    QSqlQuery used(db_);
    // Deleting only after a full match is what makes a code single-use.
    used.prepare(QStringLiteral("DELETE FROM codes WHERE id = ?"));
    used.addBindValue(id);
    used.exec();
    return true;
}

// The record is stored as compact JSON. SQLite assigns seq, and read starts at 0 through the
// column default.
void DevDatabase::storeMessage(const QString &userId, const QJsonObject &message) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO messages (user_id, record) VALUES (?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(QJsonDocument(message).toJson(QJsonDocument::Compact));
    query.exec();
}

QJsonArray DevDatabase::messagesOf(const QString &userId, int pageNumber, int pageSize) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT record, read, seq FROM messages WHERE user_id = ? ORDER BY seq DESC LIMIT ? OFFSET ?"));
    query.addBindValue(userId);
    query.addBindValue(pageSize);
    // Pages count from 1: page 3 of size 10 skips 20 rows. Page 0 or a negative page is treated
    // like page 1.
    query.addBindValue(qMax(0, pageNumber - 1) * pageSize);
    QJsonArray messages;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject message = QJsonDocument::fromJson(query.value(0).toByteArray()).object();
            // id and readFlag come from the columns and overwrite any such keys in the stored
            // record. Both are strings: for example, an unread notice with seq 7 gives id "7" and
            // readFlag "0".
            message.insert(QStringLiteral("id"), query.value(2).toString());
            message.insert(QStringLiteral("readFlag"), query.value(1).toInt() ? QStringLiteral("1") : QStringLiteral("0"));
            messages.append(message);
        }
    }
    return messages;
}

int DevDatabase::unreadCountOf(const QString &userId) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM messages WHERE user_id = ? AND read = 0"));
    query.addBindValue(userId);
    // A failed query counts as zero unread.
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

void DevDatabase::markAllRead(const QString &userId) {
    QSqlQuery query(db_);
    // Marks every current notice of the user as read; notices stored afterwards start unread.
    query.prepare(QStringLiteral("UPDATE messages SET read = 1 WHERE user_id = ?"));
    query.addBindValue(userId);
    query.exec();
}

QJsonArray DevDatabase::companiesOf(const QString &userId) const {
    QSqlQuery query(db_);
    // Returns one row per company the user belongs to, ordered by company id. The subquery counts
    // all members of that company into totalPeople, not just this user, and the user's own role is
    // added as role.
    query.prepare(QStringLiteral("SELECT c.record, m.role, (SELECT COUNT(*) FROM memberships x WHERE x.company_id = c.id)"
                                 " FROM memberships m JOIN companies c ON c.id = m.company_id WHERE m.user_id = ?"
                                 " ORDER BY c.id"));
    query.addBindValue(userId);
    QJsonArray companies;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject company = QJsonDocument::fromJson(query.value(0).toByteArray()).object();
            company.insert(QStringLiteral("role"), query.value(1).toString());
            company.insert(QStringLiteral("totalPeople"), query.value(2).toInt());
            companies.append(company);
        }
    }
    return companies;
}

QJsonArray DevDatabase::membersOf(const QString &companyId) const {
    QSqlQuery query(db_);
    // Members sort by the role text first, then by user id. Each profile gets the member's role in
    // this company added.
    query.prepare(QStringLiteral("SELECT u.profile, m.role FROM memberships m JOIN users u ON u.id = m.user_id"
                                 " WHERE m.company_id = ? ORDER BY m.role, u.id"));
    query.addBindValue(companyId);
    QJsonArray members;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject member = QJsonDocument::fromJson(query.value(0).toByteArray()).object();
            member.insert(QStringLiteral("role"), query.value(1).toString());
            members.append(member);
        }
    }
    return members;
}

std::optional<QString> DevDatabase::userIdForToken(const QString &token) const {
    // An empty token is refused before any query runs.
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
    // Rows with a null or empty project_code apply to every project. Among the matching rows, the
    // largest version_code wins.
    query.prepare(QStringLiteral("SELECT record, version_code FROM app_versions WHERE opt_system = ? AND (project_code IS NULL OR"
                                 " project_code = '' OR project_code = ?) ORDER BY version_code DESC LIMIT 1"));
    query.addBindValue(optSystem);
    query.addBindValue(projectCode);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    // versionCode comes from the column, not from the record's JSON.
    return VersionRow{query.value(1).toInt(), QJsonDocument::fromJson(query.value(0).toByteArray()).object()};
}
