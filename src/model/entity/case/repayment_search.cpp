/*
 * Encodes the repayment list's search conditions. The count body carries the three text
 * conditions, and the list body adds the state. An unset condition is sent as JSON null.
 */
#include "model/entity/case/repayment_search.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

QJsonObject RepaymentSearch::toJson() const {
    // Built on the count body, so the two requests always agree on the three shared conditions.
    QJsonObject json = toCountJson();
    json.insert(QStringLiteral("process"),
                textOrNull(process ? std::optional<QString>(repaymentStatusCode(*process)) : std::nullopt));
    return json;
}

QJsonObject RepaymentSearch::toCountJson() const {
    return QJsonObject{{QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId)},
                       {QStringLiteral("businessType"), textOrNull(businessType)},
                       {QStringLiteral("likeStr"), textOrNull(likeStr)}};
}
