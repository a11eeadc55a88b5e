#pragma once

#include "model/entity/case/case_review_info.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/repayment_info.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// An update as it was sent, with the reviews the case had just before: what recognises the update
// in the case's history when the answer to its sending was lost.
class SubmittedUpdate {
public:
    SubmittedUpdate(ExternalMediationStatus stage, const RepaymentInfo &sent, QSet<QString> earlierReviewIds);

    // True for an entry that did not exist before the sending and reports what was sent: the same
    // stage, amount, date and payee. An older update of the same kind is never taken for it.
    bool isStoredAs(const CaseReviewInfo &entry) const;
    // The review id of the first such entry; none when the history does not hold it.
    std::optional<QString> findIn(const QList<CaseReviewInfo> &history) const;

    static QSet<QString> reviewIdsOf(const QList<CaseReviewInfo> &history);

private:
    ExternalMediationStatus stage_;
    qint64 amountFen_;
    QString day_;
    QString payee_;
    QSet<QString> earlierReviewIds_;
};
