/*
 * Stores mediation cases as rows whose searchable fields sit in their own columns while the full
 * case lives as JSON text in `record`. Debtors and projects are kept as JSON records keyed by
 * identity-card number and project id. The `case_offers` table links waiting cases to the
 * companies they are offered to. List and count calls first build a WHERE clause together with its
 * bound values, then hand both to `pageWhere` or `countWhere`. Visibility comes from `company_id`
 * for held cases and from the offers table for waiting ones. Seeding and fresh cases are delegated
 * to `CaseSeed`.
 */
#include "storage/case_store.h"

#include "paging.h"
#include "storage/case_seed.h"
#include "storage/dev_database.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Every SELECT of whole rows uses this list, and `rowOf` reads the columns by position, so the
// order here and the indices there must change together.
const QString rowColumns = QStringLiteral(
    "id, case_id, seq, company_id, grp, mediator_id, mediator_name, debtor_name, county, project_id, repayment_status,"
    " debtor_ids, record");

// A missing text is stored as NULL so that "no company" and "no mediator" compare as absent.
QVariant nullable(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// `debtor_ids` holds the identity-card numbers joined by commas, so "A,B" becomes [A, B], and an
// empty text gives an empty list because empty parts are skipped.
CaseStore::Row rowOf(const QSqlQuery &query) {
    CaseStore::Row row;
    row.id = query.value(0).toString();
    row.caseId = query.value(1).toString();
    row.seq = query.value(2).toLongLong();
    row.companyId = query.value(3).toString();
    row.group = query.value(4).toInt();
    row.mediatorId = query.value(5).toString();
    row.mediatorName = query.value(6).toString();
    row.debtorName = query.value(7).toString();
    row.county = query.value(8).toString();
    row.projectId = query.value(9).toString();
    row.repaymentStatus = query.value(10).toString();
    row.debtorIds = query.value(11).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    row.record = DevDatabase::recordOf(query.value(12));
    return row;
}

// A failed exec returns the same empty list as a query that matched nothing, so the lookups below
// report a failure as "not found".
QList<CaseStore::Row> rowsOf(QSqlQuery &query) {
    QList<CaseStore::Row> rows;
    if (query.exec()) {
        while (query.next()) {
            rows.append(rowOf(query));
        }
    }
    return rows;
}

// The WHERE clause of a list and its values in order. Waiting cases are those offered to the
// company; the others are those it holds.
QString whereOf(const CaseStore::Query &query, QVariantList *values) {
    QString where;
    if (query.group == CaseStore::pending) {
        where = QStringLiteral(
            "grp = 0 AND EXISTS (SELECT 1 FROM case_offers o WHERE o.company_id = ?"
            " AND o.case_id = cases.case_id)");
    } else {
        where = QStringLiteral("company_id = ? AND grp = ?");
    }
    // The company id is bound first in both shapes because each clause's first placeholder is the
    // company. The group is bound second only for held cases, so the values stay in the order of
    // the `?` marks.
    values->append(query.companyId);
    if (query.group != CaseStore::pending) {
        values->append(query.group);
    }
    // An empty filter adds neither a clause nor a value. Mediator id and county must match
    // exactly, while the name filters use `instr` as a substring test, so "张" matches "张三".
    const auto condition = [&](const QString &value, const QString &clause, const QVariant &bound) {
        if (!value.isEmpty()) {
            where += QStringLiteral(" AND ") + clause;
            values->append(bound);
        }
    };
    condition(query.mediatorId, QStringLiteral("mediator_id = ?"), query.mediatorId);
    condition(query.debtorName, QStringLiteral("instr(debtor_name, ?) > 0"), query.debtorName);
    condition(query.mediatorName, QStringLiteral("instr(mediator_name, ?) > 0"), query.mediatorName);
    condition(query.county, QStringLiteral("county = ?"), query.county);
    return where;
}

// Only cases that carry a repayment status are listed. An empty status filter leaves every status
// in, and the debtor name is matched as a substring.
QString whereOf(const CaseStore::RepaymentQuery &query, QVariantList *values) {
    QString where = QStringLiteral("company_id = ? AND repayment_status IS NOT NULL");
    values->append(query.companyId);
    if (!query.repaymentStatus.isEmpty()) {
        where += QStringLiteral(" AND repayment_status = ?");
        values->append(query.repaymentStatus);
    }
    if (!query.debtorName.isEmpty()) {
        where += QStringLiteral(" AND instr(debtor_name, ?) > 0");
        values->append(query.debtorName);
    }
    return where;
}

// Binding is positional, so `values` must be in the same order as the placeholders in the clause
// built with them.
void bindAll(QSqlQuery &query, const QVariantList &values) {
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
}

}  // namespace

// The statements use IF NOT EXISTS, so running them again leaves existing tables and data alone.
// `cases_by_company` serves held lists, which filter on company and group and sort by `seq`.
// `cases_by_group` serves waiting lists, which have no company column to filter on.
QStringList CaseStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS cases (id TEXT PRIMARY KEY, case_id TEXT UNIQUE NOT NULL,"
                       " seq INTEGER NOT NULL, company_id TEXT, grp INTEGER NOT NULL, mediator_id TEXT,"
                       " mediator_name TEXT, debtor_name TEXT NOT NULL, county TEXT NOT NULL, project_id TEXT,"
                       " repayment_status TEXT, debtor_ids TEXT NOT NULL, record TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS cases_by_company ON cases (company_id, grp, seq)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS cases_by_group ON cases (grp, seq)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS case_offers (company_id TEXT NOT NULL, case_id TEXT NOT NULL,"
                       " PRIMARY KEY (company_id, case_id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS debtors (id_card TEXT PRIMARY KEY, record TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS projects (id TEXT PRIMARY KEY, record TEXT NOT NULL)"),
    };
}

bool CaseStore::createSchema() { return createSchemaSeedingAdded(QStringLiteral("cases")); }

bool CaseStore::seed() { return CaseSeed(database_).run(); }

// `id` is the primary key, so at most one row can match and the first is the only one.
std::optional<CaseStore::Row> CaseStore::byId(const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM cases WHERE id = ?"));
    query.addBindValue(id);
    const QList<Row> rows = rowsOf(query);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// `case_id` is UNIQUE, so this also yields at most one row.
std::optional<CaseStore::Row> CaseStore::byCaseId(const QString &caseId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM cases WHERE case_id = ?"));
    query.addBindValue(caseId);
    const QList<Row> rows = rowsOf(query);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

bool CaseStore::isOfferedTo(const QString &caseId, const QString &companyId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT 1 FROM case_offers WHERE company_id = ? AND case_id = ?"));
    query.addBindValue(companyId);
    query.addBindValue(caseId);
    // A failed query reads the same as "not offered".
    return query.exec() && query.next();
}

bool CaseStore::offer(const QString &caseId, const QString &companyId) {
    QSqlQuery query = database_.query();
    // The (company, case) pair is the primary key, and OR IGNORE turns a repeat offer into a
    // successful no-op instead of an error.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO case_offers (company_id, case_id) VALUES (?, ?)"));
    query.addBindValue(companyId);
    query.addBindValue(caseId);
    return query.exec();
}

// With an empty company list this returns false. For a waiting case it runs one offer lookup per
// company and stops at the first match.
bool CaseStore::isVisibleTo(const Row &row, const QStringList &companyIds) const {
    if (row.group != pending) {
        return companyIds.contains(row.companyId);
    }
    return std::any_of(companyIds.begin(), companyIds.end(),
                       [&](const QString &companyId) { return isOfferedTo(row.caseId, companyId); });
}

// Only the columns that change as a case is worked are written. `case_id`, `seq`, debtor names and
// ids, county and project stay as inserted.
bool CaseStore::save(const Row &row) {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("UPDATE cases SET company_id = ?, grp = ?, mediator_id = ?, mediator_name = ?,"
                       " repayment_status = ?, record = ? WHERE id = ?"));
    // `nullable` stores an empty company, mediator or status as NULL, so the `IS NOT NULL` test in
    // the repayment list skips a case whose status was cleared.
    query.addBindValue(nullable(row.companyId));
    query.addBindValue(row.group);
    query.addBindValue(nullable(row.mediatorId));
    query.addBindValue(nullable(row.mediatorName));
    query.addBindValue(nullable(row.repaymentStatus));
    query.addBindValue(DevDatabase::compact(row.record));
    query.addBindValue(row.id);
    // A row id that does not exist updates nothing and so returns false, even though the statement
    // itself succeeded.
    return query.exec() && query.numRowsAffected() == 1;
}

QList<CaseStore::Row> CaseStore::list(const Query &query, const Paging &paging) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    return pageWhere(where, values, paging);
}

qint64 CaseStore::count(const Query &query) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    return countWhere(where, values);
}

qint64 CaseStore::countInMediationBy(const QString &mediatorId) const {
    // Counts the cases a mediator is currently working, in the `doing` group, across all
    // companies.
    return countWhere(QStringLiteral("grp = ? AND mediator_id = ?"), {int(doing), mediatorId});
}

QList<CaseStore::Row> CaseStore::repayments(const RepaymentQuery &query, const Paging &paging) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    return pageWhere(where, values, paging);
}

qint64 CaseStore::countRepayments(const RepaymentQuery &query) const {
    QVariantList values;
    const QString where = whereOf(query, &values);
    return countWhere(where, values);
}

// Newest cases come first by `seq`. LIMIT and OFFSET are bound after the filter values because
// their placeholders come last in the text.
QList<CaseStore::Row> CaseStore::pageWhere(const QString &where, const QVariantList &values,
                                           const Paging &paging) const {
    QSqlQuery select = database_.query();
    select.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM cases WHERE ") + where +
                   QStringLiteral(" ORDER BY seq DESC LIMIT ? OFFSET ?"));
    bindAll(select, values);
    select.addBindValue(paging.pageSize());
    select.addBindValue(paging.offset());
    return rowsOf(select);
}

qint64 CaseStore::countWhere(const QString &where, const QVariantList &values) const {
    QSqlQuery select = database_.query();
    select.prepare(QStringLiteral("SELECT COUNT(*) FROM cases WHERE ") + where);
    bindAll(select, values);
    // A failed query counts as 0.
    return select.exec() && select.next() ? select.value(0).toLongLong() : 0;
}

// One IN query fetches the debtors of all rows at once, and the result runs parallel to `rows`.
// For example, rows with debtors [A, B] and [B] bind three placeholders and give [[a, b], [b]]. A
// number that is bound twice does no harm.
QList<QJsonArray> CaseStore::debtorsOf(const QList<Row> &rows) const {
    QStringList idCards;
    for (const Row &row : rows) {
        idCards.append(row.debtorIds);
    }
    QHash<QString, QJsonObject> byIdCard;
    if (!idCards.isEmpty()) {
        QSqlQuery query = database_.query();
        query.prepare(QStringLiteral("SELECT id_card, record FROM debtors WHERE id_card IN (") +
                      QStringList(idCards.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QString &idCard : idCards) {
            query.addBindValue(idCard);
        }
        if (query.exec()) {
            while (query.next()) {
                byIdCard.insert(query.value(0).toString(), DevDatabase::recordOf(query.value(1)));
            }
        }
    }
    QList<QJsonArray> debtors;
    for (const Row &row : rows) {
        QJsonArray ofCase;
        for (const QString &idCard : row.debtorIds) {
            // An identity-card number with no stored debtor gives an empty object, so each array
            // keeps the length and order of `debtorIds`.
            ofCase.append(byIdCard.value(idCard));
        }
        debtors.append(ofCase);
    }
    return debtors;
}

std::optional<QJsonObject> CaseStore::debtor(const QString &idCard) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM debtors WHERE id_card = ?"));
    query.addBindValue(idCard);
    return DevDatabase::firstRecord(query);
}

// The row to update is found through the record's own "debtorIdCard". If no debtor has that
// number, nothing is updated and the call returns false.
bool CaseStore::saveDebtor(const QJsonObject &debtor) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("UPDATE debtors SET record = ? WHERE id_card = ?"));
    query.addBindValue(DevDatabase::compact(debtor));
    query.addBindValue(debtor.value(QStringLiteral("debtorIdCard")).toString());
    return query.exec() && query.numRowsAffected() == 1;
}

// `instr` only narrows the search and can match a number contained in a longer one, so each row is
// then checked by exact list membership before its visibility is tested.
bool CaseStore::isDebtorVisibleTo(const QString &idCard, const QStringList &companyIds) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + rowColumns +
                  QStringLiteral(" FROM cases WHERE instr(debtor_ids, ?) > 0"));
    query.addBindValue(idCard);
    const QList<Row> rows = rowsOf(query);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Row &row) { return row.debtorIds.contains(idCard) && isVisibleTo(row, companyIds); });
}

std::optional<QJsonObject> CaseStore::project(const QString &projectId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM projects WHERE id = ?"));
    query.addBindValue(projectId);
    return DevDatabase::firstRecord(query);
}

// The seeding writes run inside one transaction. The lambda returns false when `add` reports a
// failed write.
std::optional<QList<CaseSeed::Added>> CaseStore::addFresh(const CaseSeed::Fresh &fresh) {
    std::optional<QList<CaseSeed::Added>> added;
    const bool stored = database_.inTransaction([&] {
        added = CaseSeed(database_).add(fresh);
        return added.has_value();
    });
    // Cases are returned only when the transaction also reports success, so a failed commit yields
    // no cases even after `add` succeeded.
    return stored ? added : std::nullopt;
}

// Lists the `doing` cases whose deadline day is before today, oldest first. Comparing "yyyy-MM-dd"
// text orders the same way as comparing dates. A deadline later on today's day equals today's text
// and is not yet overdue. A case with no deadline extracts as NULL and is never listed.
QStringList CaseStore::overdueCaseIds() const {
    QSqlQuery query = database_.query();
    // A deadline may carry a time after its day; the day is what counts.
    query.prepare(
        QStringLiteral("SELECT case_id FROM cases WHERE grp = ? AND"
                       " substr(json_extract(record, '$.delegationEndTime'), 1, 10) < ? ORDER BY seq"));
    query.addBindValue(int(doing));
    query.addBindValue(now().date().toString(Qt::ISODate));
    QStringList caseIds;
    if (query.exec()) {
        while (query.next()) {
            caseIds.append(query.value(0).toString());
        }
    }
    return caseIds;
}

// The text is tried with a space before the time, then with "T", then as a bare day, which becomes
// midnight at the start of that day. Any other text yields no time.
std::optional<QDateTime> CaseStore::timeOf(const QString &text) {
    for (const QString &format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss")}) {
        const QDateTime time = QDateTime::fromString(text, format);
        if (time.isValid()) {
            return time;
        }
    }
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional<QDateTime>(day.startOfDay()) : std::nullopt;
}
