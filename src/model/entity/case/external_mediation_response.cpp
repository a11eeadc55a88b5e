/*
 * Decodes one page of cases. The content list goes through RecordJson::list, with each case read
 * by ExternalMediationInfo::fromJson, and the total is parsed from "totalElements".
 */
#include "model/entity/case/external_mediation_response.h"

#include "model/json/record_json.h"

ExternalMediationResponse ExternalMediationResponse::fromJson(const QJsonObject &page) {
    ExternalMediationResponse response;
    response.content = RecordJson::list<ExternalMediationInfo>(JsonTransformUtil::transformListFromContent(page),
                                                               "ExternalMediationResponse");
    response.totalElements = JsonTransformUtil::parseInt(page.value(QStringLiteral("totalElements")));
    return response;
}
