/*
 * Builds the body that submits an agreement or a repayment for review, with the repayment details
 * and proof annexes nested. OrderedJsonObject keeps the key order.
 */
#include "model/entity/case/external_mediate_update_param.h"

#include "model/json/record_json.h"

#include <QJsonArray>

using RecordJson::textOrNull;

int ExternalMediateUpdateParam::submitTypeNumber(ExternalMediationStatus type) {
    // Any status other than repayment gives 1, delay and defaultStatus included.
    return type == ExternalMediationStatus::repayment ? 2 : 1;
}

OrderedJsonObject ExternalMediateUpdateParam::toOrderedJson() const {
    // An empty proof list is sent as an empty array, not as null.
    QJsonArray annexes;
    for (const CaseAnnex &annex : proveAnnexList) {
        annexes.append(annex.toJson());
    }
    // The order of the inserts below is the order in which the keys are sent.
    OrderedJsonObject json;
    json.insert(QStringLiteral("caseId"), textOrNull(caseId));
    json.insert(QStringLiteral("caseNo"), textOrNull(caseNo));
    json.insert(QStringLiteral("lawyerId"), textOrNull(lawyerId));
    json.insert(QStringLiteral("lawyerName"), textOrNull(lawyerName));
    json.insert(QStringLiteral("lawyerCoId"), textOrNull(lawyerCoId));
    json.insert(QStringLiteral("lawyerCoName"), textOrNull(lawyerCoName));
    json.insert(QStringLiteral("submitType"), submitTypeNumber(submitType));
    json.insert(QStringLiteral("repaymentInfoDto"), repaymentInfoDto.toOrderedJson());
    json.insert(QStringLiteral("proveAnnexList"), annexes);
    return json;
}
