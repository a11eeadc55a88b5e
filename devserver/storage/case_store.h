#pragma once

#include "storage/area_store.h"
#include "storage/case_seed.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Paging;

// The case area: mediation cases with their debtors and projects, and the organizations each case
// still waiting to be taken is offered to. A case's record is what the client reads; the columns
// beside it are what the lists filter on and who holds the case.
class CaseStore : public AreaStore {
public:
    // The groups of the case list, by their list code.
    enum Group { pending = 0, doing = 1, completed = 2, reclaimed = 3 };

    struct Row {
        QString id;         // the record id, sent when a case is taken
        QString caseId;     // the case id, used by every other operation
        qint64 seq = 0;     // listing order
        QString companyId;  // the organization holding the case; empty while it waits to be taken
        int group = pending;
        QString mediatorId;
        QString mediatorName;
        QString debtorName;
        QString county;  // the last name of the case's area, what the area condition matches
        QString projectId;
        QString repaymentStatus;  // of the current agreement; empty without one
        QStringList debtorIds;    // identity-card numbers, the principal debtor first
        QJsonObject record;
    };

    // One list's conditions; empty texts are no condition.
    struct Query {
        QString companyId;
        int group = pending;
        QString mediatorId;
        QString debtorName;
        QString mediatorName;
        QString county;
    };

    // The cases with an agreement, by its repayment state.
    struct RepaymentQuery {
        QString companyId;
        QString repaymentStatus;
        QString debtorName;
    };

    using AreaStore::AreaStore;

    // A database made before there were cases gets the demo cases when their tables appear.
    bool createSchema() override;
    bool seed() override;

    std::optional<Row> byId(const QString &id) const;
    std::optional<Row> byCaseId(const QString &caseId) const;
    bool isOfferedTo(const QString &caseId, const QString &companyId) const;
    // Offers the case to the company (again): a case given back waits in its list.
    bool offer(const QString &caseId, const QString &companyId);
    // Held by one of the companies, or waiting and offered to one of them.
    bool isVisibleTo(const Row &row, const QStringList &companyIds) const;
    bool save(const Row &row);

    QList<Row> list(const Query &query, const Paging &paging) const;
    qint64 count(const Query &query) const;
    // The cases in mediation by this mediator, in every organization.
    qint64 countInMediationBy(const QString &mediatorId) const;
    QList<Row> repayments(const RepaymentQuery &query, const Paging &paging) const;
    qint64 countRepayments(const RepaymentQuery &query) const;

    // The debtors of each case in their order ("debtorDtoList"), in the order of the rows.
    QList<QJsonArray> debtorsOf(const QList<Row> &rows) const;
    std::optional<QJsonObject> debtor(const QString &idCard) const;
    bool saveDebtor(const QJsonObject &debtor);
    // True when the person is a debtor of a case visible to one of the companies.
    bool isDebtorVisibleTo(const QString &idCard, const QStringList &companyIds) const;
    std::optional<QJsonObject> project(const QString &projectId) const;

    // Fresh cases after the last one, all or none.
    std::optional<QList<CaseSeed::Added>> addFresh(const CaseSeed::Fresh &fresh);

    // The time deadlines are judged by and the workflow writes: the system's clock unless one was set,
    // which then stands still (tests and demos move it by hand).
    void setClock(const std::optional<QDateTime> &fixed) { clock_ = fixed; }
    QDateTime now() const { return clock_.value_or(QDateTime::currentDateTime()); }
    // A time as a clock is set: "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss" or a day ("yyyy-MM-dd",
    // its start); none for anything else.
    static std::optional<QDateTime> timeOf(const QString &text);
    // The cases in mediation whose reclaim deadline ("delegationEndTime", a day) is over, in list order.
    QStringList overdueCaseIds() const;

protected:
    QStringList schema() const override;

private:
    QList<Row> pageWhere(const QString &where, const QVariantList &values, const Paging &paging) const;
    qint64 countWhere(const QString &where, const QVariantList &values) const;

    std::optional<QDateTime> clock_;
};
