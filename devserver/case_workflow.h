#pragma once

#include "dev_response.h"
#include "storage/case_review_store.h"
#include "storage/case_store.h"
#include "storage/organization_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class CaseCaller;
class SessionStore;

// The state of the mediation cases and the operations that change it: taking, giving back,
// handing on, submitting and withdrawing updates, deciding them, reclaiming. Every operation checks
// all its cases before it changes any, so that a refused request leaves everything as it was; a case
// outside the caller's organizations answers as not found. A case in mediation whose reclaim deadline
// is over is reclaimed at start-up, every minute after, and whenever the clock is set.
class CaseWorkflow {
public:
    // An update as submitted: an agreement ("381") or a repayment ("383").
    struct Update {
        QString caseId;
        QString companyId;
        QString stage;
        QJsonObject repayment;  // the submitted "repaymentInfoDto"
        QJsonArray annexes;
    };

    // Fresh cases for tests and demos (CaseSeed::Fresh); no mediator means the organization's first
    // administrator.
    struct NewCases {
        QString companyId;
        int group = CaseStore::pending;
        std::optional<QString> mediatorId;
        int count = 1;
        qint64 delegationFen = 0;  // 0: an invented amount
    };

    CaseWorkflow(CaseStore &cases, CaseReviewStore &reviews, const OrganizationStore &organizations,
                 const SessionStore &sessions);

    static DevResponse caseNotFound();
    static DevResponse reviewNotFound();
    static DevResponse notMember();

    DevResponse take(const CaseCaller &caller, const QStringList &recordIds, const QString &companyId);
    DevResponse giveBack(const CaseCaller &caller, const QStringList &caseIds);
    DevResponse handOn(const CaseCaller &caller, const QStringList &caseIds, const QString &mediatorId);
    DevResponse updateRemark(const CaseCaller &caller, const QString &caseId, const QString &companyId,
                             const std::optional<QString> &recordId, const QString &content);
    // Answers the id of the new review record.
    DevResponse submit(const CaseCaller &caller, const Update &update);
    DevResponse cancel(const CaseCaller &caller, const QString &reviewId, const QString &caseId, const QString &stage);
    // What the organization's reviewers do; `reason` explains a rejection.
    DevResponse decide(const QString &reviewId, bool approve, const QString &reason);
    DevResponse reclaim(const QString &caseId);
    // Answers [{"caseId", "caseNo", "debtorIdCard"}] in the order of creation.
    DevResponse add(const NewCases &cases);
    // Reclaims every case in mediation whose deadline is over; answers their case ids.
    QStringList reclaimOverdue();
    // Reclaims overdue cases now and then every minute. Off unless asked for: the demo data's
    // deadlines are fixed dates, which the real clock passes one day.
    void startDeadlineChecks();
    // Sets the clock (none: the system's) and answers the case ids reclaimed by it.
    DevResponse setClock(const std::optional<QDateTime> &now);

    // The case when the company holds it (or it waits and is offered to the company).
    std::optional<CaseStore::Row> caseOfCompany(const QString &caseId, const QString &companyId) const;

private:
    // The case of an update when the caller may work on it, else the refusal.
    std::optional<CaseStore::Row> workableCase(const CaseCaller &caller, const QString &caseId,
                                               const QString &companyId, DevResponse *refusal) const;
    std::optional<DevResponse> refuseUpdate(const CaseStore::Row &row, const Update &update) const;
    void approve(CaseReviewStore::Row &review, CaseStore::Row &row);
    void approveRepayment(const CaseReviewStore::Row &review, CaseStore::Row &row);
    void markReviewing(CaseStore::Row &row) const;
    QString now() const;
    // What reclaiming does to a case in mediation, by hand or by its deadline.
    bool moveToReclaimed(CaseStore::Row &row);
    // The member who works a new case, or the refusal.
    std::optional<OrganizationStore::Member> mediatorOf(const NewCases &cases, DevResponse *refusal) const;

    CaseStore &cases_;
    CaseReviewStore &reviews_;
    const OrganizationStore &organizations_;
    const SessionStore &sessions_;
    QTimer deadlineTimer_;
};
