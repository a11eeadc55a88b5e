#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The devserver's SQLite connection, kept across restarts in its data directory. The store of
// each area creates its own tables on it.
class DevDatabase {
public:
    // Opens the database in `dataDirectory`; `reseed` starts again from an empty file.
    bool open(const QString &dataDirectory, bool reseed, QString *problem);
    // True when this start created the file (it then needs the demo data).
    bool isNew() const { return new_; }
    // The data directory given to open(); stores keep their files below it.
    QString directory() const { return directory_; }
    QSqlDatabase connection() const { return db_; }
    QSqlQuery query() const;
    QString lastError() const;

    // Runs the statements in order; false at the first that fails.
    bool execute(const QStringList &statements);
    // Runs `work` in one transaction, kept only when it answers true.
    bool inTransaction(const std::function<bool()> &work);

    // JSON records are stored as compact text.
    static QByteArray compact(const QJsonObject &record);
    static QJsonObject recordOf(const QVariant &text);
    // Executes the query and answers the record in its first column of the first row.
    static std::optional<QJsonObject> firstRecord(QSqlQuery &query);

private:
    QSqlDatabase db_;
    QString directory_;
    bool new_ = false;
};
