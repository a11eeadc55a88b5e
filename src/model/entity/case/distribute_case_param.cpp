/*
 * Builds the body that hands cases to another member: the ids go as a string array, and each unset
 * member field goes as null.
 */
#include "model/entity/case/distribute_case_param.h"

#include "model/json/record_json.h"

#include <QJsonArray>

using RecordJson::textOrNull;

QJsonObject DistributeCaseParam::toJson() const {
    return QJsonObject{{QStringLiteral("caseIds"), QJsonArray::fromStringList(caseIds)},
                       {QStringLiteral("mediatorId"), textOrNull(mediatorId)},
                       {QStringLiteral("mediatorName"), textOrNull(mediatorName)}};
}
