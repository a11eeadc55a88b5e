#include "model/entity/case/repayment_search_condition.h"

#include "model/entity/case/record_json.h"
#include "util/json_key_order.h"

RepaymentSearchCondition RepaymentSearchCondition::fromMap(const QJsonObject &map, const QStringList &keyOrder) {
    RepaymentSearchCondition condition;
    for (const QString &key : JsonKeyOrder::ordered(map, keyOrder)) {
        const QJsonValue value = map.value(key);
        if (!value.isDouble()) {
            throw DecodeError(QStringLiteral("RepaymentSearchCondition: \"%1\" is not an integer").arg(key));
        }
        const int count = RecordJson::strictInt(value, key, "RepaymentSearchCondition");
        if (const std::optional<RepaymentStatus> status = repaymentStatusOfCode(key)) {
            condition.statusCounts.append({*status, count});
            condition.total += count;
        }
    }
    return condition;
}
