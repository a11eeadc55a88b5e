/*
 * Opens one named SQLite connection in the data directory and gives the stores helpers to run
 * statements, wrap work in a transaction and turn JSON records to and from compact text.
 */
#include "storage/dev_database.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

bool DevDatabase::open(const QString &dataDirectory, bool reseed, QString *problem) {
    QDir().mkpath(dataDirectory);
    directory_ = dataDirectory;
    const QString file = QDir(dataDirectory).filePath(QStringLiteral("devserver.sqlite"));
    if (reseed) {
        QFile::remove(file);
    }
    // Checked before opening because opening SQLite creates a missing file; after a reseed the
    // file was just removed, so it counts as new.
    new_ = !QFile::exists(file);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("devserver"));
    db_.setDatabaseName(file);
    if (!db_.open()) {
        *problem = lastError();
        return false;
    }
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    return true;
}

QSqlQuery DevDatabase::query() const { return QSqlQuery(db_); }

QString DevDatabase::lastError() const { return db_.lastError().text(); }

bool DevDatabase::execute(const QStringList &statements) {
    QSqlQuery query(db_);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            return false;
        }
    }
    return true;
}

bool DevDatabase::inTransaction(const std::function<bool()> &work) {
    db_.transaction();
    // A false from work rolls back everything it wrote; otherwise the commit's own result is
    // answered.
    if (!work()) {
        db_.rollback();
        return false;
    }
    return db_.commit();
}

QByteArray DevDatabase::compact(const QJsonObject &record) {
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

// Text that is not a JSON object reads as an empty object.
QJsonObject DevDatabase::recordOf(const QVariant &text) { return QJsonDocument::fromJson(text.toByteArray()).object(); }

std::optional<QJsonObject> DevDatabase::firstRecord(QSqlQuery &query) {
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return recordOf(query.value(0));
}
