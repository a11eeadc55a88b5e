#include "model/entity/case/case_review_item_data.h"

#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/record_json.h"

CaseReviewItemData CaseReviewItemData::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "CaseReviewItemData");
    RecordJson::dropTexts(read, {"caseId", "reviewTime", "createTime", "cancelTime"});
    CaseReviewItemData item;
    item.id = read.optText(QStringLiteral("id"));
    item.debtorName = read.optText(QStringLiteral("debtorName"));
    item.reviewStatus = caseReviewStatusOfCode(read.optText(QStringLiteral("reviewStatus")));
    item.caseStage = externalMediationStatusLabelOfCode(read.optText(QStringLiteral("caseStage")));
    return item;
}
