/*
 * Stores each user's messages as compact JSON records in SQLite, one row per message, with a read
 * flag that starts at 0. The autoincrement seq orders the rows and becomes the message id.
 * messagesOf pages newest first and adds the id and readFlag to each record. The two counts and
 * markAllRead work on the same user_id rows.
 */
#include "storage/message_store.h"

#include "demo_seed.h"
#include "paging.h"
#include "storage/dev_database.h"

#include <algorithm>

QStringList MessageStore::schema() const {
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT"
                           " NOT NULL, record TEXT NOT NULL, read INTEGER NOT NULL DEFAULT 0)")};
}

// Stores every demo message for its user in the order given; all_of stops at the first failure and
// answers false.
bool MessageStore::seed() {
    const QList<QPair<QString, QJsonObject>> messages = DemoSeed::messages();
    return std::all_of(messages.begin(), messages.end(),
                       [this](const auto &message) { return storeMessage(message.first, message.second); });
}

bool MessageStore::storeMessage(const QString &userId, const QJsonObject &message) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO messages (user_id, record) VALUES (?, ?)"));
    query.addBindValue(userId);
    // The record is stored as compact JSON text; messagesOf reads it back through
    // DevDatabase::recordOf.
    query.addBindValue(DevDatabase::compact(message));
    return query.exec();
}

// Newest first, because seq only grows. The id is the seq as text, and readFlag is the string "1"
// or "0", not a boolean.
QJsonArray MessageStore::messagesOf(const QString &userId, const Paging &paging) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral(
        "SELECT record, read, seq FROM messages WHERE user_id = ? ORDER BY seq DESC LIMIT ? OFFSET ?"));
    query.addBindValue(userId);
    query.addBindValue(paging.pageSize());
    query.addBindValue(paging.offset());
    QJsonArray messages;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject message = DevDatabase::recordOf(query.value(0));
            message.insert(QStringLiteral("id"), query.value(2).toString());
            message.insert(QStringLiteral("readFlag"), query.value(1).toInt() ? QStringLiteral("1") : QStringLiteral("0"));
            messages.append(message);
        }
    }
    return messages;
}

// A failing query counts 0, the same as a user without messages.
qint64 MessageStore::countOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM messages WHERE user_id = ?"));
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Counts only rows still flagged 0; a failing query also gives 0.
int MessageStore::unreadCountOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM messages WHERE user_id = ? AND read = 0"));
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Marks every message of the user, not one page; a failing update is not reported.
void MessageStore::markAllRead(const QString &userId) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("UPDATE messages SET read = 1 WHERE user_id = ?"));
    query.addBindValue(userId);
    query.exec();
}
