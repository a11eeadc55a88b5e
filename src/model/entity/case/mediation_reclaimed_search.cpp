/*
 * Writes the search body for reclaimed cases. Unlike the case-list search, it carries no status or
 * area condition.
 */
#include "model/entity/case/mediation_reclaimed_search.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

QJsonObject MediationReclaimedSearch::toJson() const {
    return QJsonObject{{QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId)},
                       {QStringLiteral("debtorNameStr"), textOrNull(debtorNameStr)},
                       {QStringLiteral("role"), textOrNull(role)}};
}
