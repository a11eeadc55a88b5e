/*
 * Writes the body that saves the text of a case's mediation record, with its case and organization
 * keys. Every unset field, the record id included, is sent as null.
 */
#include "model/entity/case/mediate_remark_param.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

QJsonObject MediateRemarkParam::toJson() const {
    return QJsonObject{{QStringLiteral("id"), textOrNull(id)},
                       {QStringLiteral("content"), textOrNull(content)},
                       {QStringLiteral("caseId"), textOrNull(caseId)},
                       {QStringLiteral("caseNo"), textOrNull(caseNo)},
                       {QStringLiteral("mediatorCoId"), textOrNull(mediatorCoId)},
                       {QStringLiteral("mediatorCoName"), textOrNull(mediatorCoName)}};
}
