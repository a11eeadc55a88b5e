#include "model/entity/case/case_review_count_info.h"

#include "model/json/record_json.h"
#include "util/json_key_order.h"

// A count that cannot be shown as one ("很多", 2.5, -5) fails the counts: the toolbar then keeps the
// ones it had.
QList<CaseReviewCountInfo> CaseReviewCountInfo::listFromMap(const QJsonObject &map, const QStringList &keyOrder) {
    QList<CaseReviewCountInfo> counts;
    for (const QString &key : JsonKeyOrder::ordered(map, keyOrder)) {
        counts.append(CaseReviewCountInfo{
            caseReviewStatusOfCode(key),
            RecordJson::count(map.value(key), key, "CaseReviewCountInfo", RecordJson::CountForm::numberOrDigits)});
    }
    return counts;
}
