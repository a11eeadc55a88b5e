/*
 * Stores accounts, login sessions and one-time codes in three SQLite tables. An account keeps its
 * mobile number both in its own unique column, used for lookup, and inside the JSON profile:
 * changeMobile updates both, saveProfile only the JSON. Sessions are random hex tokens tied to a
 * user and an optional device, and the end methods collect the tokens they are about to delete so
 * callers learn which sessions ended. codeMatches checks a code without using it up; callers then
 * choose between removeCode and countFailure.
 */
#include "storage/session_store.h"

#include "demo_seed.h"
#include "storage/dev_database.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

QStringList SessionStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, mobile TEXT UNIQUE NOT NULL,"
                       " profile TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
                       " device_id TEXT, created_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS codes (id TEXT PRIMARY KEY, kind TEXT NOT NULL, mobile TEXT,"
                       " code TEXT NOT NULL, expires_at INTEGER NOT NULL, failures INTEGER NOT NULL DEFAULT 0)"),
    };
}

// addFailureColumn reads the codes table, so it runs after the base schema step and only when that
// step succeeded.
bool SessionStore::createSchema() { return AreaStore::createSchema() && addFailureColumn(); }

// Databases made before codes counted their failures get the column.
bool SessionStore::addFailureColumn() {
    // Answers true when the column is already there, so older and newer databases end up with the
    // same table.
    if (database_.connection().record(QStringLiteral("codes")).contains(QStringLiteral("failures"))) {
        return true;
    }
    // NOT NULL DEFAULT 0 gives every existing code a failure count of 0.
    return database_.execute({QStringLiteral("ALTER TABLE codes ADD COLUMN failures INTEGER NOT NULL DEFAULT 0")});
}

// Users are inserted one by one; a failing insert, such as one with a duplicate mobile under the
// UNIQUE column, stops the seed with false.
bool SessionStore::seed() {
    QSqlQuery insert = database_.query();
    insert.prepare(QStringLiteral("INSERT INTO users (id, mobile, profile) VALUES (?, ?, ?)"));
    for (const QJsonObject &user : DemoSeed::users()) {
        insert.addBindValue(user.value(QStringLiteral("id")).toString());
        insert.addBindValue(user.value(QStringLiteral("mobile")).toString());
        insert.addBindValue(DevDatabase::compact(user));
        if (!insert.exec()) {
            return false;
        }
    }
    return true;
}

QJsonObject SessionStore::newProfile(const QString &id, const QString &mobile, const QString &name) {
    // Unknown fields are JSON null rather than absent, and description is an empty string, so
    // every key is present from the start.
    const QJsonValue none(QJsonValue::Null);
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("mobile"), mobile},
        {QStringLiteral("employeeName"), name},
        {QStringLiteral("headImgUrl"), none},
        {QStringLiteral("description"), QString()},
        {QStringLiteral("orderReceivingStatus"), QStringLiteral("1")},
        {QStringLiteral("role"), QStringLiteral("1")},
        {QStringLiteral("isRealNameAuthentication"), QStringLiteral("0")},
        {QStringLiteral("pushFlag"), QStringLiteral("0")},
        {QStringLiteral("practiceYear"), none},
        {QStringLiteral("serviceAreas"), none},
        {QStringLiteral("serviceAreasName"), none},
        {QStringLiteral("certificationStatus"), QStringLiteral("0")},
        {QStringLiteral("certStatus"), QStringLiteral("0")},
        {QStringLiteral("idCard"), none},
    };
}

std::optional<QJsonObject> SessionStore::userById(const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE id = ?"));
    query.addBindValue(id);
    return DevDatabase::firstRecord(query);
}

std::optional<QJsonObject> SessionStore::userByMobile(const QString &mobile) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT profile FROM users WHERE mobile = ?"));
    query.addBindValue(mobile);
    return DevDatabase::firstRecord(query);
}

std::optional<QJsonObject> SessionStore::createUser(const QString &mobile, const QString &name) {
    QSqlQuery last = database_.query();
    // Takes the largest number after the leading "u", compared as integers, so with u7 and u12 the
    // next id is u13, not u8. With no users MAX is NULL, which toLongLong turns into 0, giving u1.
    // SQLite LIKE ignores ASCII case, so ids beginning with "U" count too.
    if (!last.exec(QStringLiteral("SELECT MAX(CAST(substr(id, 2) AS INTEGER)) FROM users WHERE id LIKE 'u%'")) ||
        !last.next()) {
        return std::nullopt;
    }
    const QJsonObject profile = newProfile(QStringLiteral("u%1").arg(last.value(0).toLongLong() + 1), mobile, name);
    QSqlQuery insert = database_.query();
    insert.prepare(QStringLiteral("INSERT INTO users (id, mobile, profile) VALUES (?, ?, ?)"));
    insert.addBindValue(profile.value(QStringLiteral("id")).toString());
    insert.addBindValue(mobile);
    insert.addBindValue(DevDatabase::compact(profile));
    // The UNIQUE mobile column makes the insert fail for a number that is taken, which answers
    // none.
    return insert.exec() ? std::optional(profile) : std::nullopt;
}

QString SessionStore::createSession(const QString &userId, const QString &deviceId) {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // 32 bytes from the system generator become a 64-character hex token.
    const QString token = QString::fromLatin1(random.toHex());
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral(
        "INSERT INTO sessions (token, user_id, device_id, created_at) VALUES (?, ?, ?, datetime('now'))"));
    query.addBindValue(token);
    query.addBindValue(userId);
    query.addBindValue(deviceId);
    return query.exec() ? token : QString();
}

std::optional<QString> SessionStore::userIdForToken(const QString &token) const {
    // An empty token is refused before any query, so the empty string that a failed createSession
    // returns never resolves to a user.
    if (token.isEmpty()) {
        return std::nullopt;
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"));
    query.addBindValue(token);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toString();
}

QStringList SessionStore::endOtherSessions(const QString &userId, const QString &keptToken) {
    QStringList ended;
    QSqlQuery others = database_.query();
    // The same condition as the delete below, so the answer lists the sessions that the delete
    // targets.
    others.prepare(QStringLiteral("SELECT token FROM sessions WHERE user_id = ? AND token <> ?"));
    others.addBindValue(userId);
    others.addBindValue(keptToken);
    if (others.exec()) {
        while (others.next()) {
            ended.append(others.value(0).toString());
        }
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM sessions WHERE user_id = ? AND token <> ?"));
    query.addBindValue(userId);
    query.addBindValue(keptToken);
    // The result of the delete is not checked; the collected tokens are answered either way.
    query.exec();
    return ended;
}

QString SessionStore::storeCode(const QString &kind, const QString &mobile, const QString &code, int lifetimeSeconds) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO codes (id, kind, mobile, code, expires_at) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(kind);
    query.addBindValue(mobile);
    query.addBindValue(code);
    // expires_at counts seconds since the epoch, so a code stored at 1000 with a lifetime of 300
    // expires at 1300.
    query.addBindValue(QDateTime::currentSecsSinceEpoch() + lifetimeSeconds);
    query.exec();
    return id;
}

bool SessionStore::codeMatches(const QString &kind, const QString &id, const QString &mobile,
                               const QString &code) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT mobile, code, expires_at FROM codes WHERE id = ? AND kind = ?"));
    query.addBindValue(id);
    query.addBindValue(kind);
    if (!query.exec() || !query.next()) {
        return false;
    }
    // Only a null mobile skips the check; an empty but non-null one must equal the stored number.
    const bool sameMobile = mobile.isNull() || query.value(0).toString() == mobile;
    // Letter case is ignored, so a code stored as "aB3" matches "AB3".
    const bool sameCode = query.value(1).toString().compare(code, Qt::CaseInsensitive) == 0;
    // Expiry is inclusive: with expires_at 1300 the code still matches at second 1300 and fails
    // from 1301.
    const bool valid = query.value(2).toLongLong() >= QDateTime::currentSecsSinceEpoch();
    return sameMobile && sameCode && valid;
}

void SessionStore::countFailure(const QString &id, int limit) {
    QSqlQuery count = database_.query();
    // The count goes up first and the delete tests the new value, so with limit 5 the fifth
    // failure removes the code. A limit of 1 or less removes it on the first failure.
    count.prepare(QStringLiteral("UPDATE codes SET failures = failures + 1 WHERE id = ?"));
    count.addBindValue(id);
    count.exec();
    QSqlQuery end = database_.query();
    end.prepare(QStringLiteral("DELETE FROM codes WHERE id = ? AND failures >= ?"));
    end.addBindValue(id);
    end.addBindValue(limit);
    end.exec();
}

void SessionStore::removeCode(const QString &id) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM codes WHERE id = ?"));
    query.addBindValue(id);
    query.exec();
}

bool SessionStore::saveProfile(const QString &userId, const QJsonObject &profile) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("UPDATE users SET profile = ? WHERE id = ?"));
    query.addBindValue(DevDatabase::compact(profile));
    query.addBindValue(userId);
    // Only the profile column changes; the mobile column that userByMobile searches stays as it
    // was, so numbers change through changeMobile.
    return query.exec() && query.numRowsAffected() == 1;
}

bool SessionStore::changeMobile(const QString &userId, const QString &mobile) {
    std::optional<QJsonObject> profile = userById(userId);
    // A number already held by any account, this one included, is refused, and an unknown user
    // answers false.
    if (!profile || userByMobile(mobile)) {
        return false;
    }
    profile->insert(QStringLiteral("mobile"), mobile);
    QSqlQuery query = database_.query();
    // Column and profile are written in one statement, so the lookup column and the JSON keep the
    // same number.
    query.prepare(QStringLiteral("UPDATE users SET mobile = ?, profile = ? WHERE id = ?"));
    query.addBindValue(mobile);
    query.addBindValue(DevDatabase::compact(*profile));
    query.addBindValue(userId);
    return query.exec() && query.numRowsAffected() == 1;
}

bool SessionStore::closeAccount(const QString &userId) {
    QSqlQuery query = database_.query();
    // The number becomes "closed:" followed by the id, for example "closed:u7". Ids are unique, so
    // the UNIQUE column still holds, and the freed number can be registered again. The profile
    // JSON and the sessions are not touched here.
    query.prepare(QStringLiteral("UPDATE users SET mobile = 'closed:' || id WHERE id = ?"));
    query.addBindValue(userId);
    return query.exec() && query.numRowsAffected() == 1;
}

QStringList SessionStore::endSessions(const QString &userId, const QString &deviceId) {
    // A null deviceId ends every session of the account; any other value, even an empty one, adds
    // the device condition.
    const QString where = deviceId.isNull() ? QStringLiteral(" WHERE user_id = ?")
                                            : QStringLiteral(" WHERE user_id = ? AND device_id = ?");
    // Both statements get the same condition and the same binds, so the tokens listed are exactly
    // those the delete targets.
    const auto bind = [&](QSqlQuery &query) {
        query.addBindValue(userId);
        if (!deviceId.isNull()) {
            query.addBindValue(deviceId);
        }
    };
    QStringList ended;
    QSqlQuery sessions = database_.query();
    sessions.prepare(QStringLiteral("SELECT token FROM sessions") + where);
    bind(sessions);
    if (sessions.exec()) {
        while (sessions.next()) {
            ended.append(sessions.value(0).toString());
        }
    }
    QSqlQuery end = database_.query();
    end.prepare(QStringLiteral("DELETE FROM sessions") + where);
    bind(end);
    end.exec();
    return ended;
}

std::optional<QString> SessionStore::deviceIdForToken(const QString &token) const {
    QSqlQuery query = database_.query();
    // COALESCE turns a session stored without a device into an empty string, so none is answered
    // only for an unknown token.
    query.prepare(QStringLiteral("SELECT COALESCE(device_id, '') FROM sessions WHERE token = ?"));
    query.addBindValue(token);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toString();
}
