#pragma once

#include "dev_response.h"
#include "storage/case_review_store.h"
#include "storage/case_store.h"
#include "storage/organization_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class DevCaller;
class FileStore;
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
        qint64 amountFen = 0;   // the agreed amount of an agreement, the amount paid of a repayment
        QJsonObject repayment;  // the values read from the submitted "repaymentInfoDto"
        QStringList fileIds;    // the proof files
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
                 const SessionStore &sessions, const FileStore &files);

    static DevResponse caseNotFound();
    static DevResponse reviewNotFound();
    static DevResponse notMember();

    DevResponse take(const DevCaller &caller, const QStringList &recordIds, const QString &companyId);
    DevResponse giveBack(const DevCaller &caller, const QStringList &caseIds);
    DevResponse handOn(const DevCaller &caller, const QStringList &caseIds, const QString &mediatorId);
    DevResponse updateRemark(const DevCaller &caller, const QString &caseId, const QString &companyId,
                             const std::optional<QString> &recordId, const QString &content);
    // Answers the id of the new review record.
    DevResponse submit(const DevCaller &caller, const Update &update);
    // A case or stage the request names (non-empty) must be the review's.
    DevResponse cancel(const DevCaller &caller, const QString &reviewId, const QString &caseId, const QString &stage);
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

    // The case when the caller's lists show it: one of his organizations holds it (or it waits and is
    // offered to one) and, while it is in mediation, it is his own or he administers the organization.
    // `companyId` narrows the organizations to that one.
    std::optional<CaseStore::Row> listedCase(const DevCaller &caller, const QString &caseId,
                                             const QString &companyId = QString()) const;
    // The review when the caller's list of updates shows it.
    std::optional<CaseReviewStore::Row> listedReview(const DevCaller &caller, const QString &reviewId) const;

private:
    // The case when the company holds it (or it waits and is offered to the company).
    std::optional<CaseStore::Row> caseOfCompany(const QString &caseId, const QString &companyId) const;
    // The case of an update when the caller may work on it, else the refusal.
    std::optional<CaseStore::Row> workableCase(const DevCaller &caller, const QString &caseId, const QString &companyId,
                                               DevResponse *refusal) const;
    std::optional<DevResponse> refuseUpdate(const CaseStore::Row &row, const Update &update) const;
    // The proof files rebuilt from the stored files, or the refusal of an id that is neither the
    // caller's upload nor a file the case already has.
    std::optional<QJsonArray> proofFiles(const DevCaller &caller, const CaseStore::Row &row, const Update &update,
                                         DevResponse *refusal) const;
    QSet<QString> filesOfCase(const CaseStore::Row &row) const;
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
    const FileStore &files_;
    QTimer deadlineTimer_;
};
