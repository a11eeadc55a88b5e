/*
 * Turns the backend's map from state code to count into ordered state counts and their total.
 */
#include "model/entity/case/repayment_search_condition.h"

#include "model/json/record_json.h"
#include "util/json_key_order.h"

RepaymentSearchCondition RepaymentSearchCondition::fromMap(const QJsonObject &map, const QStringList &keyOrder) {
    RepaymentSearchCondition condition;
    for (const QString &key : JsonKeyOrder::ordered(map, keyOrder)) {
        // Every value is read as a count before its key is checked, so a non-state key with a
        // non-count value still throws.
        const qint64 count =
            RecordJson::count(map.value(key), key, "RepaymentSearchCondition", RecordJson::CountForm::number);
        if (const std::optional<RepaymentStatus> status = repaymentStatusOfCode(key)) {
            condition.statusCounts.append({*status, count});
            // Only state keys add to the total. For example, {"0":3,"2":5,"x":1} gives two counts
            // and a total of 8.
            condition.total += count;
        }
    }
    return condition;
}
