#pragma once

#include "storage/area_store.h"

#include <QString>

class CaseStore;
class OrganizationStore;

// The fees the platform owes mediators, booked as one expenditure bill per case, and the withdrawal
// applications that pay them out. Money is kept in whole fen.
//
// A bill without a withdrawal can be withdrawn; one in a withdrawal under review is held by it; one in
// a paid withdrawal is settled. A withdrawal that is cancelled or rejected lets its bills go again.
class BillStore : public AreaStore {
public:
    // Withdrawal states, as the backend writes them.
    static inline const QString underReview = QStringLiteral("0");
    static inline const QString paid = QStringLiteral("1");
    static inline const QString rejected = QStringLiteral("2");
    static inline const QString cancelled = QStringLiteral("3");

    // What a mediator earned, in fen.
    struct Income {
        qint64 canWithdrawal = 0;
        qint64 inReviewWithdrawal = 0;
        qint64 totalWithdrawal = 0;
    };

    BillStore(DevDatabase &database, const CaseStore &cases, const OrganizationStore &organizations);

    // Bills of the first demo users' completed cases: some to withdraw, some under review, some paid.
    bool seed() override;

    Income incomeOf(const QString &payeeId) const;
    // Bills not paid out yet: to withdraw, or held by a withdrawal under review.
    qint64 unpaidBillCount(const QString &payeeId) const;
    qint64 pendingWithdrawalCount(const QString &applierId) const;

protected:
    QStringList schema() const override;

private:
    struct SeedBill {
        qint64 fen;
        int withdrawal;  // index into the seeded withdrawals; -1 for none
    };
    bool seedPayee(const QString &payeeId, const QList<SeedBill> &bills, const QStringList &withdrawalStates);
    QString insertWithdrawal(const QString &applierId, const QString &companyId, const QString &status, int index);
    qint64 sum(const QString &sql, const QString &id) const;

    const CaseStore &cases_;
    const OrganizationStore &organizations_;
};
