/*
 * Stores mediators' fee bills and the withdrawals that pay them out, amounts in whole fen, and
 * answers the sums and counts behind a mediator's income. Seeding looks up each demo payee's first
 * organization and its completed cases through OrganizationStore and CaseStore. It inserts the
 * payee's withdrawals first so bills can point at them, then the bills, and finally sets each
 * withdrawal's amount to the sum of its bills. Ids in both tables are a fixed base plus a seq that
 * grows by one per row, read from the table's current maximum.
 */
#include "storage/bill_store.h"

#include "demo_seed.h"
#include "paging.h"
#include "storage/case_store.h"
#include "storage/dev_database.h"
#include "storage/organization_store.h"

#include <QJsonObject>
#include <QSqlQuery>

namespace {

// A bill's id is this base plus its seq, so seq 1 gives "4200000000000000001"; withdrawals use
// their own base the same way.
constexpr qint64 firstBillId = 4200000000000000000;
constexpr qint64 firstWithdrawalId = 4300000000000000000;

qint64 nextSeq(const DevDatabase &database, const QString &table) {
    QSqlQuery last = database.query();
    // Answers 0 when the query fails; otherwise one past the largest seq, so an empty table gives
    // 1.
    if (!last.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM ") + table) || !last.next()) {
        return 0;
    }
    return last.value(0).toLongLong() + 1;
}

// The user's first organization and its completed cases that he worked, in list order.
QList<CaseStore::Row> completedCasesOf(const CaseStore &cases, const OrganizationStore &organizations,
                                       const QString &userId, QString *companyId) {
    const QJsonArray companies = organizations.companiesOf(userId);
    if (companies.isEmpty()) {
        return {};
    }
    *companyId = companies.first().toObject().value(QStringLiteral("id")).toString();
    CaseStore::Query query;
    query.companyId = *companyId;
    query.group = CaseStore::completed;
    query.mediatorId = userId;
    // Only the first page of 20 is read, so at most 20 cases come back.
    return cases.list(
        query, Paging::fromBody(QJsonObject{{QStringLiteral("pageNumber"), 1}, {QStringLiteral("pageSize"), 20}}));
}

}  // namespace

BillStore::BillStore(DevDatabase &database, const CaseStore &cases, const OrganizationStore &organizations)
    : AreaStore(database), cases_(cases), organizations_(organizations) {}

QStringList BillStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS bills (id TEXT PRIMARY KEY, seq INTEGER UNIQUE NOT NULL,"
                       " payee_id TEXT NOT NULL, company_id TEXT, case_id TEXT, case_no TEXT, debtor_name TEXT,"
                       " amount_fen INTEGER NOT NULL, withdrawal_id TEXT, create_time TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS withdrawals (id TEXT PRIMARY KEY, seq INTEGER UNIQUE NOT NULL,"
                       " applier_id TEXT NOT NULL, company_id TEXT, bank_card_id TEXT, amount_fen INTEGER NOT NULL,"
                       " status TEXT NOT NULL, apply_time TEXT NOT NULL)"),
    };
}

bool BillStore::seed() {
    // 林清岚: three bills to withdraw, two under review, three paid out in two withdrawals.
    const bool first =
        seedPayee(DemoSeed::linId,
                  {{128000, -1}, {45050, -1}, {30000, -1}, {66000, 0}, {12345, 0}, {88800, 1}, {23456, 1}, {5000, 2}},
                  {underReview, paid, paid});
    // 周明远: two bills to withdraw.
    const bool second = seedPayee(DemoSeed::zhouId, {{52000, -1}, {7550, -1}}, {});
    // Both payees are seeded even when the first fails; the answer is true only when both succeed.
    return first && second;
}

bool BillStore::seedPayee(const QString &payeeId, const QList<SeedBill> &bills, const QStringList &withdrawalStates) {
    QString companyId;
    // Cases must already be seeded, since the bills copy their ids, numbers and debtor names.
    const QList<CaseStore::Row> worked = completedCasesOf(cases_, organizations_, payeeId, &companyId);
    QStringList withdrawalIds;
    for (int index = 0; index < withdrawalStates.size(); ++index) {
        // Withdrawals go in before the bills, so a bill's withdrawal index picks the id at that
        // position: with {underReview, paid, paid}, index 0 is the one under review and 1 and 2
        // are paid.
        withdrawalIds.append(insertWithdrawal(payeeId, companyId, withdrawalStates.at(index), index));
    }
    QSqlQuery insert = database_.query();
    insert.prepare(
        QStringLiteral("INSERT INTO bills (id, seq, payee_id, company_id, case_id, case_no, debtor_name,"
                       " amount_fen, withdrawal_id, create_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int index = 0; index < bills.size(); ++index) {
        const SeedBill &bill = bills.at(index);
        // Read again for each bill after the previous insert, so the seqs follow one another.
        const qint64 seq = nextSeq(database_, QStringLiteral("bills"));
        const std::optional<CaseStore::Row> row =
            worked.isEmpty() ? std::nullopt : std::optional(worked.at(index % worked.size()));
        insert.addBindValue(QString::number(firstBillId + seq));
        insert.addBindValue(seq);
        insert.addBindValue(payeeId);
        insert.addBindValue(companyId);
        insert.addBindValue(row ? row->caseId : QString());
        insert.addBindValue(row ? row->record.value(QStringLiteral("caseNo")).toString() : QString());
        insert.addBindValue(row ? row->debtorName : QString());
        insert.addBindValue(bill.fen);
        // -1 binds a null withdrawal_id, which is what marks a bill as free to withdraw.
        insert.addBindValue(bill.withdrawal < 0 ? QVariant() : QVariant(withdrawalIds.at(bill.withdrawal)));
        // The day is index + 1 padded to two digits, so the third bill gets day 03.
        insert.addBindValue(QStringLiteral("2025-09-%1 10:00:00").arg(index + 1, 2, 10, QLatin1Char('0')));
        if (!insert.exec()) {
            return false;
        }
    }
    // Each seeded withdrawal asked for exactly its bills.
    QSqlQuery amounts = database_.query();
    // Recomputes every withdrawal in the table, not only this payee's, so earlier payees'
    // withdrawals get the same sums again and one with no bills gets 0. For the first demo payee
    // this gives 66000 + 12345 = 78345 fen under review.
    return amounts.exec(
        QStringLiteral("UPDATE withdrawals SET amount_fen = (SELECT COALESCE(SUM(amount_fen), 0)"
                       " FROM bills WHERE bills.withdrawal_id = withdrawals.id)"));
}

QString BillStore::insertWithdrawal(const QString &applierId, const QString &companyId, const QString &status,
                                    int index) {
    const qint64 seq = nextSeq(database_, QStringLiteral("withdrawals"));
    const QString id = QString::number(firstWithdrawalId + seq);
    QSqlQuery insert = database_.query();
    insert.prepare(
        QStringLiteral("INSERT INTO withdrawals (id, seq, applier_id, company_id, bank_card_id, amount_fen,"
                       " status, apply_time) VALUES (?, ?, ?, ?, NULL, 0, ?, ?)"));
    insert.addBindValue(id);
    insert.addBindValue(seq);
    insert.addBindValue(applierId);
    insert.addBindValue(companyId);
    insert.addBindValue(status);
    // Indexes 0, 1 and 2 give days 03, 10 and 17.
    insert.addBindValue(QStringLiteral("2025-10-%1 14:30:00").arg(index * 7 + 3, 2, 10, QLatin1Char('0')));
    return insert.exec() ? id : QString();
}

qint64 BillStore::sum(const QString &sql, const QString &id) const {
    QSqlQuery query = database_.query();
    query.prepare(sql);
    query.addBindValue(id);
    // A failed query or a missing row counts as 0.
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

BillStore::Income BillStore::incomeOf(const QString &payeeId) const {
    const QString withdrawals = QStringLiteral(
        "SELECT COALESCE(SUM(amount_fen), 0) FROM withdrawals"
        " WHERE applier_id = ? AND status = '%1'");
    Income income;
    // Free bills are summed from the bills table, while the other two totals come from withdrawal
    // amounts; for the first demo payee that gives 203050, 78345 and 88800 + 23456 + 5000 = 117256
    // fen.
    income.canWithdrawal = sum(QStringLiteral("SELECT COALESCE(SUM(amount_fen), 0) FROM bills"
                                              " WHERE payee_id = ? AND withdrawal_id IS NULL"),
                               payeeId);
    income.inReviewWithdrawal = sum(withdrawals.arg(underReview), payeeId);
    income.totalWithdrawal = sum(withdrawals.arg(paid), payeeId);
    return income;
}

qint64 BillStore::unpaidBillCount(const QString &payeeId) const {
    // Bills in paid withdrawals are left out; the first demo payee has three free bills plus two
    // held by the withdrawal under review, so 5.
    return sum(QStringLiteral("SELECT COUNT(*) FROM bills WHERE payee_id = ? AND (withdrawal_id IS NULL OR"
                              " withdrawal_id IN (SELECT id FROM withdrawals WHERE status = '%1'))")
                   .arg(underReview),
               payeeId);
}

qint64 BillStore::pendingWithdrawalCount(const QString &applierId) const {
    return sum(
        QStringLiteral("SELECT COUNT(*) FROM withdrawals WHERE applier_id = ? AND status = '%1'").arg(underReview),
        applierId);
}
