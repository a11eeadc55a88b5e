/*
 * Writes the body of the case-list search and derives the area condition from an address.
 */
#include "model/entity/case/external_mediation_search.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

QJsonObject ExternalMediationSearch::toJson() const {
    // The status is always sent, as its code, for example "0" for pending.
    return QJsonObject{{QStringLiteral("status"), caseStatusCode(status)},
                       {QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId)},
                       {QStringLiteral("applierNameStr"), textOrNull(applierNameStr)},
                       {QStringLiteral("debtorNameStr"), textOrNull(debtorNameStr)},
                       {QStringLiteral("areaNameStr"), textOrNull(areaNameStr)},
                       {QStringLiteral("role"), textOrNull(role)}};
}

std::optional<QString> ExternalMediationSearch::areaNameOf(const QString &address) {
    if (address.isEmpty()) {
        return std::nullopt;
    }
    // Takes the last "-"-separated field: "a-b-c" gives "c", a text without "-" is returned whole,
    // and a trailing "-" gives an empty text rather than none.
    return address.section(QLatin1Char('-'), -1);
}
