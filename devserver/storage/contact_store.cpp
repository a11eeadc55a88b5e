/*
 * Keeps each debtor's contacts as compact JSON records in one SQLite table, with the related
 * identity-card number copied into its own indexed column so contactsOf can list them by seq
 * without reading records. insert numbers a contact after the highest seq so far and writes that
 * id into the record itself; update and remove find a contact by that id.
 */
#include "storage/contact_store.h"

#include "storage/dev_database.h"

#include <QSqlQuery>

namespace {

constexpr qint64 firstContactId = 3550000000000000000;

}  // namespace

QStringList ContactStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS contacts (id TEXT PRIMARY KEY, seq INTEGER UNIQUE NOT NULL,"
                       " related_id_card TEXT NOT NULL, record TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS contacts_by_debtor ON contacts (related_id_card, seq)"),
    };
}

// The id is the decimal text of the fixed base plus seq, so consecutive seqs give consecutive ids.
QString ContactStore::idFor(qint64 seq) { return QString::number(firstContactId + seq); }

QJsonArray ContactStore::contactsOf(const QString &relatedIdCard) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM contacts WHERE related_id_card = ? ORDER BY seq"));
    query.addBindValue(relatedIdCard);
    QJsonArray contacts;
    // A failed query answers an empty array, the same as a debtor without contacts.
    if (query.exec()) {
        while (query.next()) {
            contacts.append(DevDatabase::recordOf(query.value(0)));
        }
    }
    return contacts;
}

std::optional<QJsonObject> ContactStore::byId(const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM contacts WHERE id = ?"));
    query.addBindValue(id);
    return DevDatabase::firstRecord(query);
}

QString ContactStore::insert(QJsonObject contact) {
    QSqlQuery last = database_.query();
    // COALESCE makes an empty table count from 0, so the first contact gets seq 1; when the
    // highest seq is 4, the next contact gets seq 5.
    if (!last.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM contacts")) || !last.next()) {
        return QString();
    }
    const qint64 seq = last.value(0).toLongLong() + 1;
    const QString id = idFor(seq);
    contact.insert(QStringLiteral("id"), id);
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO contacts (id, seq, related_id_card, record) VALUES (?, ?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(seq);
    query.addBindValue(contact.value(QStringLiteral("relatedIdCard")).toString());
    query.addBindValue(DevDatabase::compact(contact));
    return query.exec() ? id : QString();
}

bool ContactStore::update(const QJsonObject &contact) {
    QSqlQuery query = database_.query();
    // Only the record text changes: the related_id_card column keeps its inserted value, so
    // contactsOf still lists the contact under that card. An unknown id affects no row and answers
    // false.
    query.prepare(QStringLiteral("UPDATE contacts SET record = ? WHERE id = ?"));
    query.addBindValue(DevDatabase::compact(contact));
    query.addBindValue(contact.value(QStringLiteral("id")).toString());
    return query.exec() && query.numRowsAffected() == 1;
}

bool ContactStore::remove(const QString &id) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM contacts WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.numRowsAffected() == 1;
}
