#include "model/entity/case/external_mediation_rule.h"

#include "model/entity/case/record_json.h"

ExternalMediationRule ExternalMediationRule::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "ExternalMediationRule");
    const auto brackets = [&json](const char *key) {
        return RecordJson::list<RuleDetail>(json.value(QLatin1String(key)), "ExternalMediationRule");
    };
    ExternalMediationRule rule;
    rule.allowAgreeRepayment = read.boolean(QStringLiteral("allowAgreeRepayment"), false);
    rule.allowRepayment = read.boolean(QStringLiteral("allowRepayment"), false);
    rule.allowSettle = read.boolean(QStringLiteral("allowSettle"), false);
    rule.agreementRuleDetailList = brackets("agreementRuleDetailList");
    rule.repaymentRuleDetailList = brackets("repaymentRuleDetailList");
    rule.settleRuleDetailList = brackets("settleRuleDetailList");
    return rule;
}
