/*
 * Writes the update-list conditions as JSON with exactly three keys.
 */
#include "model/entity/case/case_review_search.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

// The status becomes its code first, for example passed as "1", so all three conditions go through
// the same textOrNull handling.
QJsonObject CaseReviewSearch::toJson() const {
    const std::optional<QString> status =
        reviewStatus ? std::optional<QString>(caseReviewStatusCode(*reviewStatus)) : std::nullopt;
    return QJsonObject{{QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId)},
                       {QStringLiteral("reviewStatus"), textOrNull(status)},
                       {QStringLiteral("debtorName"), textOrNull(debtorName)}};
}
