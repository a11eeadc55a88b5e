/*
 * Stores case reviews in one SQLite table. Each row keeps a few indexed columns next to the full
 * client-facing JSON record. The `whereOf` helper turns a Query into a SQL condition plus its bind
 * values, and `list`, `count` and `countsByStatus` all share it, so their filters always agree.
 * New reviews take the next sequence number after the highest stored one, and their id is derived
 * from it through `idFor`. Reads go through `rowOf`, which depends on the column order fixed in
 * `rowColumns`.
 */
#include "storage/case_review_store.h"

#include "paging.h"
#include "storage/dev_database.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Base added to a review's seq to form its id, so seq 1 gives this base plus one, written as
// decimal text.
constexpr qint64 firstReviewId = 2880000000000000000;

// rowOf reads these columns by position and insert binds values in this order, so any change here
// must be made in all three places.
const QString rowColumns =
    QStringLiteral("id, seq, case_id, company_id, submitter_id, stage, status, debtor_name, record");

// Indexes 0–8 follow rowColumns; the record column is stored JSON text, parsed back by
// DevDatabase::recordOf.
CaseReviewStore::Row rowOf(const QSqlQuery &query) {
    CaseReviewStore::Row row;
    row.id = query.value(0).toString();
    row.seq = query.value(1).toLongLong();
    row.caseId = query.value(2).toString();
    row.companyId = query.value(3).toString();
    row.submitterId = query.value(4).toString();
    row.stage = query.value(5).toString();
    row.status = query.value(6).toString();
    row.debtorName = query.value(7).toString();
    row.record = DevDatabase::recordOf(query.value(8));
    return row;
}

// A failed exec returns an empty list, so callers see a query failure the same way as no match.
QList<CaseReviewStore::Row> rowsOf(QSqlQuery &query) {
    QList<CaseReviewStore::Row> rows;
    if (query.exec()) {
        while (query.next()) {
            rows.append(rowOf(query));
        }
    }
    return rows;
}

// Builds the clause and its values together, so placeholders and bind values stay in the same
// order. The company always takes part in the condition, even when its text is empty.
QString whereOf(const CaseReviewStore::Query &query, QVariantList *values) {
    QString where = QStringLiteral("company_id = ?");
    values->append(query.companyId);
    const auto condition = [&](const QString &value, const QString &clause) {
        if (!value.isEmpty()) {
            where += QStringLiteral(" AND ") + clause;
            values->append(value);
        }
    };
    condition(query.submitterId, QStringLiteral("submitter_id = ?"));
    condition(query.status, QStringLiteral("status = ?"));
    // Substring match: a debtor name containing the given text at any position passes.
    condition(query.debtorName, QStringLiteral("instr(debtor_name, ?) > 0"));
    return where;
}

}  // namespace

// seq is unique and orders every listing. The two indexes serve the per-company listing and the
// per-case history, both sorted by seq.
QStringList CaseReviewStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS case_reviews (id TEXT PRIMARY KEY, seq INTEGER UNIQUE NOT NULL,"
                       " case_id TEXT NOT NULL, company_id TEXT NOT NULL, submitter_id TEXT NOT NULL,"
                       " stage TEXT NOT NULL, status TEXT NOT NULL, debtor_name TEXT NOT NULL, record TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS case_reviews_by_company ON case_reviews (company_id, seq)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS case_reviews_by_case ON case_reviews (case_id, seq)"),
    };
}

QString CaseReviewStore::idFor(qint64 seq) { return QString::number(firstReviewId + seq); }

// Ids are unique, so at most one row comes back; a failed query also yields nullopt.
std::optional<CaseReviewStore::Row> CaseReviewStore::byId(const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM case_reviews WHERE id = ?"));
    query.addBindValue(id);
    const QList<Row> rows = rowsOf(query);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QList<CaseReviewStore::Row> CaseReviewStore::ofCase(const QString &caseId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + rowColumns +
                  QStringLiteral(" FROM case_reviews WHERE case_id = ? ORDER BY seq DESC"));
    query.addBindValue(caseId);
    return rowsOf(query);
}

bool CaseReviewStore::hasUnderReview(const QString &caseId, const QString &stage) const {
    QSqlQuery query = database_.query();
    // "0" is the under-review state; one such row of that stage is enough for true.
    query.prepare(QStringLiteral("SELECT 1 FROM case_reviews WHERE case_id = ? AND stage = ? AND status = '0'"));
    query.addBindValue(caseId);
    query.addBindValue(stage);
    return query.exec() && query.next();
}

bool CaseReviewStore::insert(Row &row) {
    QSqlQuery last = database_.query();
    // The next seq is the highest stored seq plus one, or 1 on an empty table, so reviews inserted
    // later continue after the seeded ones.
    if (!last.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM case_reviews")) || !last.next()) {
        return false;
    }
    row.seq = last.value(0).toLongLong() + 1;
    row.id = idFor(row.seq);
    // Any id already in the record is overwritten, so the row and its record name the same review.
    row.record.insert(QStringLiteral("id"), row.id);
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO case_reviews (") + rowColumns +
                  QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Same order as rowColumns; the record is stored as compact JSON text.
    for (const QVariant &value : QVariantList{row.id, row.seq, row.caseId, row.companyId, row.submitterId, row.stage,
                                              row.status, row.debtorName, DevDatabase::compact(row.record)}) {
        query.addBindValue(value);
    }
    // row.seq and row.id are already set even when this insert fails.
    return query.exec();
}

bool CaseReviewStore::save(const Row &row) {
    QSqlQuery query = database_.query();
    // Only the review state and the record change; every other column keeps its inserted value.
    query.prepare(QStringLiteral("UPDATE case_reviews SET status = ?, record = ? WHERE id = ?"));
    query.addBindValue(row.status);
    query.addBindValue(DevDatabase::compact(row.record));
    query.addBindValue(row.id);
    // False as well when no row has this id.
    return query.exec() && query.numRowsAffected() == 1;
}

QList<CaseReviewStore::Row> CaseReviewStore::list(const Query &query, const Paging &paging) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    QSqlQuery select = database_.query();
    select.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM case_reviews WHERE ") + where +
                   QStringLiteral(" ORDER BY seq DESC LIMIT ? OFFSET ?"));
    for (const QVariant &value : values) {
        select.addBindValue(value);
    }
    // LIMIT and OFFSET come after the filter values because they are the last two placeholders.
    select.addBindValue(paging.pageSize());
    select.addBindValue(paging.offset());
    return rowsOf(select);
}

qint64 CaseReviewStore::count(const Query &query) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    QSqlQuery select = database_.query();
    select.prepare(QStringLiteral("SELECT COUNT(*) FROM case_reviews WHERE ") + where);
    for (const QVariant &value : values) {
        select.addBindValue(value);
    }
    // Yields 0 when the query fails.
    return select.exec() && select.next() ? select.value(0).toLongLong() : 0;
}

QMap<QString, qint64> CaseReviewStore::countsByStatus(const QString &companyId, const QString &submitterId) const {
    // All four review states start at 0, so each key exists even without rows; a stored state
    // outside these four adds its own key.
    QMap<QString, qint64> counts{
        {QStringLiteral("0"), 0}, {QStringLiteral("1"), 0}, {QStringLiteral("2"), 0}, {QStringLiteral("3"), 0}};
    QVariantList values;
    // No state or name filter, so the grouping covers all of the company's reviews, narrowed to
    // one submitter when that is given.
    const QString where = whereOf(Query{companyId, submitterId, QString(), QString()}, &values);
    QSqlQuery select = database_.query();
    select.prepare(QStringLiteral("SELECT status, COUNT(*) FROM case_reviews WHERE ") + where +
                   QStringLiteral(" GROUP BY status"));
    for (const QVariant &value : values) {
        select.addBindValue(value);
    }
    if (select.exec()) {
        while (select.next()) {
            counts[select.value(0).toString()] = select.value(1).toLongLong();
        }
    }
    return counts;
}
