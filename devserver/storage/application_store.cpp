/*
 * Keeps join applications and organization creation requests in two SQL tables of the shared
 * DevDatabase and reads their rows into Join and Creation values. Inserts choose their own numeric
 * ids, starting above fixed floors so the two kinds of ids stay in separate ranges. seed fills
 * both tables from DemoSeed and stops at the first failed insert. A partial unique index keeps at
 * most one application with status "0" per organization and user, so an insert that would break
 * that rule fails.
 */
#include "storage/application_store.h"

#include "demo_seed.h"
#include "storage/dev_database.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// New ids follow the larger of the table's highest id and this floor, so the first join gets
// 7100000001 and the first creation 7200000001.
constexpr qint64 joinIdsBefore = 7100000000;
constexpr qint64 creationIdsBefore = 7200000000;

const QString joinColumns =
    QStringLiteral("id, company_id, user_id, status, create_time, approval_time, cancel_time, remark");

// Empty texts are stored as NULL.
QVariant orNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// A failed exec gives an empty list, like no rows. Columns are read in joinColumns order.
QList<ApplicationStore::Join> joinsOf(QSqlQuery &query) {
    QList<ApplicationStore::Join> joins;
    if (query.exec()) {
        while (query.next()) {
            joins.append(ApplicationStore::Join{query.value(0).toString(), query.value(1).toString(),
                                                query.value(2).toString(), query.value(3).toString(),
                                                query.value(4).toString(), query.value(5).toString(),
                                                query.value(6).toString(), query.value(7).toString()});
        }
    }
    return joins;
}

}  // namespace

// Every statement uses IF NOT EXISTS, so running the list again on an existing database changes
// nothing.
QStringList ApplicationStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS join_applications (id INTEGER PRIMARY KEY, company_id TEXT NOT NULL,"
                       " user_id TEXT NOT NULL, status TEXT NOT NULL, create_time TEXT NOT NULL, approval_time TEXT,"
                       " cancel_time TEXT, remark TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS join_applications_by_user ON join_applications (user_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS join_applications_by_company ON join_applications (company_id,"
                       " status)"),
        // Even two requests at once cannot leave two pending applications to one organization.
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS join_applications_pending ON join_applications (company_id,"
                       " user_id) WHERE status = '0'"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS creation_requests (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL,"
                       " company_name TEXT NOT NULL, status TEXT NOT NULL, create_time TEXT NOT NULL)"),
    };
}

bool ApplicationStore::seed() {
    for (const DemoSeed::JoinApplication &seeded : DemoSeed::joinApplications()) {
        // The id is left empty for insert to choose.
        Join join{QString(),         seeded.companyId,    seeded.userId,     seeded.status,
                  seeded.createTime, seeded.approvalTime, seeded.cancelTime, seeded.remark};
        if (!insert(join)) {
            return false;
        }
    }
    const QList<DemoSeed::CreationRequest> creations = DemoSeed::creationRequests();
    // all_of stops at the first failing creation. As with the join loop above, rows inserted
    // before it stay in place.
    return std::all_of(creations.begin(), creations.end(), [this](const DemoSeed::CreationRequest &seeded) {
        return insertCreation(Creation{QString(), seeded.userId, seeded.companyName, seeded.status, seeded.createTime});
    });
}

std::optional<ApplicationStore::Join> ApplicationStore::byId(const QString &id) const {
    bool number = false;
    // A non-numeric id answers nullopt without running a query.
    const qint64 key = id.toLongLong(&number);
    if (!number) {
        return std::nullopt;
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + joinColumns + QStringLiteral(" FROM join_applications WHERE id = ?"));
    query.addBindValue(key);
    const QList<Join> joins = joinsOf(query);
    return joins.isEmpty() ? std::nullopt : std::optional(joins.first());
}

QList<ApplicationStore::Join> ApplicationStore::ofUser(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + joinColumns +
                  QStringLiteral(" FROM join_applications WHERE user_id = ? ORDER BY id DESC"));
    query.addBindValue(userId);
    return joinsOf(query);
}

QList<ApplicationStore::Join> ApplicationStore::pendingOf(const QString &companyId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT ") + joinColumns +
                  QStringLiteral(" FROM join_applications WHERE company_id = ? AND status = ? ORDER BY id"));
    query.addBindValue(companyId);
    query.addBindValue(pending);
    return joinsOf(query);
}

qint64 ApplicationStore::pendingCount(const QString &companyId) const {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM join_applications WHERE company_id = ? AND status = ?"));
    query.addBindValue(companyId);
    query.addBindValue(pending);
    // A failed query counts as 0.
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

bool ApplicationStore::hasPending(const QString &companyId, const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("SELECT 1 FROM join_applications WHERE company_id = ? AND user_id = ? AND status = ?"));
    query.addBindValue(companyId);
    query.addBindValue(userId);
    query.addBindValue(pending);
    // True as soon as one row exists; a failed query answers false.
    return query.exec() && query.next();
}

bool ApplicationStore::insert(Join &join) {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("INSERT INTO join_applications (") + joinColumns +
        QStringLiteral(") SELECT MAX(COALESCE(MAX(id), 0), ?) + 1, ?, ?, ?, ?, ?, ?, ? FROM join_applications"));
    query.addBindValue(joinIdsBefore);
    query.addBindValue(join.companyId);
    query.addBindValue(join.userId);
    query.addBindValue(join.status);
    query.addBindValue(join.createTime);
    query.addBindValue(orNull(join.approvalTime));
    query.addBindValue(orNull(join.cancelTime));
    query.addBindValue(orNull(join.remark));
    if (!query.exec()) {
        return false;
    }
    // The chosen id goes back into the caller's Join as text.
    join.id = query.lastInsertId().toString();
    return true;
}

bool ApplicationStore::save(const Join &join) {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("UPDATE join_applications SET status = ?, approval_time = ?, cancel_time = ?,"
                       " remark = ? WHERE id = ?"));
    query.addBindValue(join.status);
    query.addBindValue(orNull(join.approvalTime));
    query.addBindValue(orNull(join.cancelTime));
    query.addBindValue(orNull(join.remark));
    query.addBindValue(join.id.toLongLong());
    // Only status, times and remark change. An id that matches no row, including a non-numeric id
    // read as 0, answers false.
    return query.exec() && query.numRowsAffected() == 1;
}

QList<ApplicationStore::Creation> ApplicationStore::creationsOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("SELECT id, user_id, company_name, status, create_time FROM creation_requests"
                       " WHERE user_id = ? ORDER BY id DESC"));
    query.addBindValue(userId);
    QList<Creation> creations;
    if (query.exec()) {
        while (query.next()) {
            creations.append(Creation{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                      query.value(3).toString(), query.value(4).toString()});
        }
    }
    return creations;
}

bool ApplicationStore::insertCreation(const Creation &creation) {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("INSERT INTO creation_requests (id, user_id, company_name, status, create_time)"
                       " SELECT MAX(COALESCE(MAX(id), 0), ?) + 1, ?, ?, ?, ? FROM creation_requests"));
    query.addBindValue(creationIdsBefore);
    query.addBindValue(creation.userId);
    query.addBindValue(creation.companyName);
    query.addBindValue(creation.status);
    query.addBindValue(creation.createTime);
    // Unlike insert, the chosen id is not reported back.
    return query.exec();
}
