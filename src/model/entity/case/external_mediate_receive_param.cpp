/*
 * Writes the body for taking a case. All four texts go under fixed keys, and an unset one is sent
 * as JSON null rather than left out.
 */
#include "model/entity/case/external_mediate_receive_param.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

QJsonObject ExternalMediateReceiveParam::toJson() const {
    return QJsonObject{{QStringLiteral("id"), textOrNull(id)},
                       {QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId)},
                       {QStringLiteral("lawyerCoName"), textOrNull(lawyerCoName)},
                       {QStringLiteral("role"), textOrNull(role)}};
}
