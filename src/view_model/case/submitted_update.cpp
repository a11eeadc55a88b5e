/*
 * Remembers the amount, day and payee of an update just submitted for one stage, so that the
 * update can be recognized in the case's history once stored. The caller collects reviewIdsOf the
 * history before submitting and passes those ids in. findIn then returns the id of the first entry
 * that has the same stage, is not among the earlier ids, and reports matching figures.
 */
#include "view_model/case/submitted_update.h"

#include "util/date_util.h"
#include "util/money.h"

namespace {

QString dayOf(const std::optional<QString> &text) {
    return DateUtil::formatDateStr(text.value_or(QString()), QStringLiteral("yyyy-MM-dd"));
}

// The repayment stage compares the repayment itself; any other stage compares the agreed
// settlement.
qint64 amountFenOf(ExternalMediationStatus stage, const RepaymentInfo &info) {
    return Money::fenOfYuan(stage == ExternalMediationStatus::repayment ? info.repaymentAmount
                                                                        : info.agreedRepaymentAmount);
}

QString dayOf(ExternalMediationStatus stage, const RepaymentInfo &info) {
    return dayOf(stage == ExternalMediationStatus::repayment ? info.repaymentDate : info.agreedRepaymentDate);
}

}  // namespace

SubmittedUpdate::SubmittedUpdate(ExternalMediationStatus stage, const RepaymentInfo &sent,
                                 QSet<QString> earlierReviewIds)
    : stage_(stage), amountFen_(amountFenOf(stage, sent)), day_(dayOf(stage, sent)),
      payee_(sent.repaymentCompanyName.value_or(QString())), earlierReviewIds_(std::move(earlierReviewIds)) {}

bool SubmittedUpdate::isStoredAs(const CaseReviewInfo &entry) const {
    // Entries with a missing or empty id cannot be returned and are skipped, as are entries that
    // existed before the submission.
    if (entry.caseStage != stage_ || entry.id.value_or(QString()).isEmpty() || earlierReviewIds_.contains(*entry.id)) {
        return false;
    }
    const std::optional<RepaymentInfo> &reported =
        stage_ == ExternalMediationStatus::repayment ? entry.repaymentRecord : entry.repaymentInfo;
    return reported && amountFenOf(stage_, *reported) == amountFen_ && dayOf(stage_, *reported) == day_ &&
           reported->repaymentCompanyName.value_or(QString()) == payee_;
}

std::optional<QString> SubmittedUpdate::findIn(const QList<CaseReviewInfo> &history) const {
    // The first match in history order wins.
    for (const CaseReviewInfo &entry : history) {
        if (isStoredAs(entry)) {
            return entry.id;
        }
    }
    return std::nullopt;
}

QSet<QString> SubmittedUpdate::reviewIdsOf(const QList<CaseReviewInfo> &history) {
    QSet<QString> ids;
    for (const CaseReviewInfo &entry : history) {
        // Entries without an id add nothing to the set.
        if (entry.id) {
            ids.insert(*entry.id);
        }
    }
    return ids;
}
