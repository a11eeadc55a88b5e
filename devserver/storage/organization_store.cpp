#include "storage/organization_store.h"

#include "demo_seed.h"
#include "storage/dev_database.h"

#include <QJsonObject>

QStringList OrganizationStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS companies (id TEXT PRIMARY KEY, record TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS memberships (company_id TEXT NOT NULL, user_id TEXT NOT NULL,"
                       " role TEXT NOT NULL, PRIMARY KEY (company_id, user_id))"),
    };
}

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
    QSqlQuery membership = database_.query();
    membership.prepare(QStringLiteral("INSERT INTO memberships (company_id, user_id, role) VALUES (?, ?, ?)"));
    for (const auto &member : DemoSeed::memberships()) {
        membership.addBindValue(member.companyId);
        membership.addBindValue(member.userId);
        membership.addBindValue(member.role);
        if (!membership.exec()) {
            return false;
        }
    }
    return true;
}

QJsonArray OrganizationStore::companiesOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT c.record, m.role, (SELECT COUNT(*) FROM memberships x WHERE x.company_id = c.id)"
                                 " FROM memberships m JOIN companies c ON c.id = m.company_id WHERE m.user_id = ?"
                                 " ORDER BY c.id"));
    query.addBindValue(userId);
    QJsonArray companies;
    if (query.exec()) {
        while (query.next()) {
            QJsonObject company = DevDatabase::recordOf(query.value(0));
            company.insert(QStringLiteral("role"), query.value(1).toString());
            company.insert(QStringLiteral("totalPeople"), query.value(2).toInt());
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
    query.prepare(QStringLiteral("SELECT user_id, role FROM memberships WHERE company_id = ? ORDER BY role, user_id"));
    query.addBindValue(companyId);
    QList<Member> members;
    if (query.exec()) {
        while (query.next()) {
            members.append(Member{query.value(0).toString(), query.value(1).toString()});
        }
    }
    return members;
}
