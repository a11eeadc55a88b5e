/*
 * Remembers that a token was verified for a user, and when. markVerified records or refreshes the
 * pair, isVerified answers true only for the same token and user within validSeconds of that time,
 * and forget drops the token.
 */
#include "storage/mobile_check_store.h"

#include "storage/dev_database.h"

#include <QDateTime>
#include <QSqlQuery>

QStringList MobileCheckStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS mobile_checks (token TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
                       " verified_at INTEGER NOT NULL)"),
    };
}

void MobileCheckStore::markVerified(const QString &token, const QString &userId) {
    QSqlQuery query = database_.query();
    // The token is the primary key, so verifying again replaces the row: the time starts over and
    // the user may change.
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO mobile_checks (token, user_id, verified_at) VALUES (?, ?, ?)"));
    query.addBindValue(token);
    query.addBindValue(userId);
    query.addBindValue(QDateTime::currentSecsSinceEpoch());
    query.exec();
}

bool MobileCheckStore::isVerified(const QString &token, const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT verified_at FROM mobile_checks WHERE token = ? AND user_id = ?"));
    query.addBindValue(token);
    query.addBindValue(userId);
    if (!query.exec() || !query.next()) {
        return false;
    }
    // The age in seconds must be strictly below validSeconds; an unknown token, or the token under
    // another user, already answered false above.
    return QDateTime::currentSecsSinceEpoch() - query.value(0).toLongLong() < validSeconds;
}

// Removes the token whatever user it was recorded for; a missing token changes nothing.
void MobileCheckStore::forget(const QString &token) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM mobile_checks WHERE token = ?"));
    query.addBindValue(token);
    query.exec();
}
