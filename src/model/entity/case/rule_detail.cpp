/*
 * Decodes one subsidy rule bracket. Its three amounts are read leniently through a key table built
 * once, and three further keys are named but not kept.
 */
#include "model/entity/case/rule_detail.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;

const RecordJson::Members<RuleDetail> &members() {
    static const RecordJson::Members<RuleDetail> table(
        "RuleDetail",
        {
            {"minNum", [](RuleDetail &r, const Member &m) { r.minNum = m.lenientReal(); }},
            {"maxNum", [](RuleDetail &r, const Member &m) { r.maxNum = m.lenientReal(); }},
            {"amount", [](RuleDetail &r, const Member &m) { r.amount = m.lenientReal(); }},
        },
        {"id", "ruleId", "feeType"});
    return table;
}

}  // namespace

RuleDetail RuleDetail::fromJson(const QJsonObject &json) {
    RuleDetail detail;
    // An absent bound or amount stays 0.0, so a bracket missing both bounds covers just the amount
    // 0.
    members().read(json, detail);
    return detail;
}
