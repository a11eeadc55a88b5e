/*
 * Keeps companies and memberships in two SQLite tables: each company is a JSON record under its
 * id, and each membership links a company and a user with a role and a numeric ecId that is unique
 * across all companies. Reads join memberships to companies and add a member count through a
 * correlated subquery, so totalPeople is worked out at read time and never stored in the record.
 * createSchema also gives older databases their ecIds before the unique index on them is built.
 * Membership ids arrive as text and are parsed by membershipNumber before any statement that uses
 * them.
 */
#include "storage/organization_store.h"

#include "demo_seed.h"
#include "paging.h"
#include "storage/dev_database.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// Membership ids are numbers written as text, like the backend's.
constexpr qint64 membershipIdsBefore = 6501000000;

// Both placeholders take the same search text: the first matches an id exactly, the second finds
// the text anywhere in companyName through SQLite instr, which answers 0 when it is absent. A
// record without companyName yields NULL there, so that company is found only by its exact id.
// search and searchCount share this text, so the count covers exactly the rows that search pages
// through.
const QString searchCondition =
    QStringLiteral(" FROM companies c WHERE c.id = ? OR instr(json_extract(c.record, '$.companyName'), ?) > 0");
// Correlated subquery on the outer alias c, so it may only be spliced into queries that name
// companies as c.
const QString memberCount = QStringLiteral("(SELECT COUNT(*) FROM memberships x WHERE x.company_id = c.id)");

// Membership ids are whole numbers; anything else names no membership.
std::optional<qint64> membershipNumber(const QString &ecId) {
    bool ok = false;
    const qint64 number = ecId.toLongLong(&ok);
    // toLongLong leaves ok false for anything that is not a whole number, such as "12a" or "";
    // zero and negatives are refused as well, so "-3" also gives none.
    return ok && number > 0 ? std::optional(number) : std::nullopt;
}

// Expects the record in column 0 and the member count in column 1; callers select them in that
// order and put any extra columns after.
QJsonObject withMemberCount(const QSqlQuery &query) {
    QJsonObject company = DevDatabase::recordOf(query.value(0));
    company.insert(QStringLiteral("totalPeople"), query.value(1).toInt());
    return company;
}

}  // namespace

QStringList OrganizationStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS companies (id TEXT PRIMARY KEY, record TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS memberships (company_id TEXT NOT NULL, user_id TEXT NOT NULL,"
                       " role TEXT NOT NULL, ec_id INTEGER, PRIMARY KEY (company_id, user_id))"),
    };
}

// The ec_id column must exist before the unique index is built on it, so addMembershipIds runs
// between the base schema step and the index. The chain stops at the first step that fails.
bool OrganizationStore::createSchema() {
    return AreaStore::createSchema() && addMembershipIds() &&
           database_.execute(
               {QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS memberships_by_ec_id ON memberships (ec_id)")});
}

// Databases made before memberships had their own ids get them, in the order they were joined.
bool OrganizationStore::addMembershipIds() {
    // A table that already has the column is left alone, so running this on every start changes
    // nothing after the first time.
    if (database_.connection().record(QStringLiteral("memberships")).contains(QStringLiteral("ec_id"))) {
        return true;
    }
    // Existing rows are numbered from their rowid, so rowid 3 becomes 6501000003. This keeps them
    // above the base and in insertion order, and addMember then continues after the highest of
    // them.
    return database_.execute({QStringLiteral("ALTER TABLE memberships ADD COLUMN ec_id INTEGER"),
                              QStringLiteral("UPDATE memberships SET ec_id = %1 + rowid").arg(membershipIdsBefore)});
}

// Companies go in before memberships. The first failing insert stops the seed with false, and
// std::all_of likewise stops at the first membership that cannot be added.
bool OrganizationStore::seed() {
    QSqlQuery company = database_.query();
    company.prepare(QStringLiteral("INSERT INTO companies (id, record) VALUES (?, ?)"));
    for (const QJsonObject &record : DemoSeed::companies()) {
        company.addBindValue(record.value(QStringLiteral("id")).toString());
        company.addBindValue(DevDatabase::compact(record));
        if (!company.exec()) {
            return false;
        }
    }
    const QList<DemoSeed::Membership> memberships = DemoSeed::memberships();
    return std::all_of(memberships.begin(), memberships.end(), [this](const DemoSeed::Membership &member) {
        return addMember(member.companyId, member.userId, member.role);
    });
}

std::optional<QJsonObject> OrganizationStore::company(const QString &companyId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record FROM companies WHERE id = ?"));
    query.addBindValue(companyId);
    return DevDatabase::firstRecord(query);
}

// Only updates: a record whose id matches no company changes nothing and answers false, because
// exactly one row must be affected.
bool OrganizationStore::saveCompany(const QJsonObject &record) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("UPDATE companies SET record = ? WHERE id = ?"));
    query.addBindValue(DevDatabase::compact(record));
    query.addBindValue(record.value(QStringLiteral("id")).toString());
    return query.exec() && query.numRowsAffected() == 1;
}

// Goes through companiesOf so the result carries the same role and totalPeople the list shows. The
// user's companies are scanned one by one.
std::optional<QJsonObject> OrganizationStore::companyOf(const QString &userId, const QString &companyId) const {
    for (const QJsonValue &company : companiesOf(userId)) {
        if (company[QStringLiteral("id")].toString() == companyId) {
            return company.toObject();
        }
    }
    return std::nullopt;
}

QJsonArray OrganizationStore::companiesOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    // Ordering by ec_id gives the join order, because addMember gives each new membership a larger
    // id than every one before it.
    query.prepare(QStringLiteral("SELECT c.record, ") + memberCount +
                  QStringLiteral(", m.role FROM memberships m JOIN companies c ON c.id = m.company_id"
                                 " WHERE m.user_id = ? ORDER BY m.ec_id"));
    query.addBindValue(userId);
    QJsonArray companies;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject company = withMemberCount(query);
            // The role sits in column 2, after the two columns withMemberCount reads.
            company.insert(QStringLiteral("role"), query.value(2).toString());
            companies.append(company);
        }
    }
    return companies;
}

bool OrganizationStore::isMember(const QString &companyId, const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT 1 FROM memberships WHERE company_id = ? AND user_id = ?"));
    query.addBindValue(companyId);
    query.addBindValue(userId);
    return query.exec() && query.next();
}

QList<OrganizationStore::Member> OrganizationStore::membersOf(const QString &companyId) const {
    QSqlQuery query = database_.query();
    // role is text, so it sorts by characters: "-1" comes before "0", which comes before "1",
    // because '-' precedes the digits. This puts super administrators first.
    query.prepare(
        QStringLiteral("SELECT user_id, role, ec_id FROM memberships WHERE company_id = ? ORDER BY role, user_id"));
    query.addBindValue(companyId);
    QList<Member> members;
    if (query.exec()) {
        while (query.next()) {
            members.append(
                Member{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), companyId});
        }
    }
    return members;
}

std::optional<OrganizationStore::Member> OrganizationStore::membership(const QString &ecId) const {
    const std::optional<qint64> number = membershipNumber(ecId);
    // An id that is not a positive whole number answers none without a query.
    if (!number) {
        return std::nullopt;
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT user_id, role, company_id FROM memberships WHERE ec_id = ?"));
    query.addBindValue(*number);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    // The ecId is rebuilt from the parsed number, so "007" comes back as "7".
    return Member{query.value(0).toString(), query.value(1).toString(), QString::number(*number),
                  query.value(2).toString()};
}

bool OrganizationStore::setRole(const QString &ecId, const QString &role) {
    const std::optional<qint64> number = membershipNumber(ecId);
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("UPDATE memberships SET role = ? WHERE ec_id = ?"));
    query.addBindValue(role);
    query.addBindValue(number.value_or(0));
    // The parsed number is tested before exec, so an unparsable id never runs the statement; 0
    // only fills the placeholder. Exactly one row must change for the answer to be true.
    return number && query.exec() && query.numRowsAffected() == 1;
}

bool OrganizationStore::removeMembership(const QString &ecId) {
    const std::optional<qint64> number = membershipNumber(ecId);
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM memberships WHERE ec_id = ?"));
    query.addBindValue(number.value_or(0));
    // Same pattern as setRole: no statement runs for an unparsable id, and an id that matches no
    // row answers false.
    return number && query.exec() && query.numRowsAffected() == 1;
}

bool OrganizationStore::addMember(const QString &companyId, const QString &userId, const QString &role) {
    QSqlQuery query = database_.query();
    // The new ecId is one more than the larger of the highest existing id and the base, all in one
    // statement. An empty table gives 6501000001, and after 6501000007 comes 6501000008. A second
    // membership of the same user in the same company breaks the primary key and answers false.
    query.prepare(
        QStringLiteral("INSERT INTO memberships (company_id, user_id, role, ec_id) SELECT ?, ?, ?,"
                       " MAX(COALESCE(MAX(ec_id), 0), ?) + 1 FROM memberships"));
    query.addBindValue(companyId);
    query.addBindValue(userId);
    query.addBindValue(role);
    query.addBindValue(membershipIdsBefore);
    return query.exec();
}

QJsonArray OrganizationStore::search(const QString &condition, const Paging &paging) const {
    QSqlQuery query = database_.query();
    // LIMIT and OFFSET come from paging; ordering by id keeps the rows in a fixed order from page
    // to page.
    query.prepare(QStringLiteral("SELECT c.record, ") + memberCount + searchCondition +
                  QStringLiteral(" ORDER BY c.id LIMIT ? OFFSET ?"));
    // Bound twice because searchCondition has two placeholders, one for the id and one for the
    // name.
    query.addBindValue(condition);
    query.addBindValue(condition);
    query.addBindValue(paging.pageSize());
    query.addBindValue(paging.offset());
    QJsonArray companies;
    if (query.exec()) {
        while (query.next()) {
            companies.append(withMemberCount(query));
        }
    }
    return companies;
}

qint64 OrganizationStore::searchCount(const QString &condition) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT COUNT(*)") + searchCondition);
    query.addBindValue(condition);
    query.addBindValue(condition);
    // A failed query counts as 0 matches.
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}
