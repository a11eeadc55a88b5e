#include "model/entity/case/rule_detail.h"

#include "model/entity/case/record_json.h"

RuleDetail RuleDetail::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "RuleDetail");
    RecordJson::dropTexts(read, {"id", "ruleId", "feeType"});
    return RuleDetail{JsonTransformUtil::parseDouble(json.value(QStringLiteral("minNum"))),
                      JsonTransformUtil::parseDouble(json.value(QStringLiteral("maxNum"))),
                      JsonTransformUtil::parseDouble(json.value(QStringLiteral("amount")))};
}
