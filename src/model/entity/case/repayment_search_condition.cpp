#include "model/entity/case/repayment_search_condition.h"

#include "model/entity/case/record_json.h"

RepaymentSearchCondition RepaymentSearchCondition::fromMap(const QJsonObject &map) {
    RepaymentSearchCondition condition;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QJsonValue value = it.value();
        if (!value.isDouble()) {
            throw DecodeError(QStringLiteral("RepaymentSearchCondition: \"%1\" is not an integer").arg(it.key()));
        }
        const int count = RecordJson::strictInt(value, it.key(), "RepaymentSearchCondition");
        if (const std::optional<RepaymentStatus> status = repaymentStatusOfCode(it.key())) {
            condition.statusCounts.append({*status, count});
            condition.total += count;
        }
    }
    return condition;
}
