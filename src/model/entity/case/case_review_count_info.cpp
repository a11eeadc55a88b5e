#include "model/entity/case/case_review_count_info.h"

#include "util/json_transform_util.h"

QList<CaseReviewCountInfo> CaseReviewCountInfo::listFromMap(const QJsonObject &map) {
    QList<CaseReviewCountInfo> counts;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        counts.append(CaseReviewCountInfo{caseReviewStatusOfCode(it.key()), JsonTransformUtil::parseInt(it.value())});
    }
    return counts;
}
