/*
 * Decodes the subsidy rule of a case with a static table of setters. Three flags are read as
 * booleans, and three bracket lists are each decoded as RuleDetail.
 */
#include "model/entity/case/external_mediation_rule.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Rule = ExternalMediationRule;

const RecordJson::Members<Rule> &members() {
    // Each result kind has a flag and its own bracket list. The two are read independently and
    // never checked against each other, so a flag can be false while its list still holds
    // brackets.
    static const RecordJson::Members<Rule> table(
        "ExternalMediationRule",
        {
            {"allowAgreeRepayment", [](Rule &r, const Member &m) { r.allowAgreeRepayment = m.boolean(); }},
            {"allowRepayment", [](Rule &r, const Member &m) { r.allowRepayment = m.boolean(); }},
            {"allowSettle", [](Rule &r, const Member &m) { r.allowSettle = m.boolean(); }},
            {"agreementRuleDetailList",
             [](Rule &r, const Member &m) { r.agreementRuleDetailList = m.list<RuleDetail>(); }},
            {"repaymentRuleDetailList",
             [](Rule &r, const Member &m) { r.repaymentRuleDetailList = m.list<RuleDetail>(); }},
            {"settleRuleDetailList", [](Rule &r, const Member &m) { r.settleRuleDetailList = m.list<RuleDetail>(); }},
        });
    return table;
}

}  // namespace

ExternalMediationRule ExternalMediationRule::fromJson(const QJsonObject &json) {
    ExternalMediationRule rule;
    members().read(json, rule);
    return rule;
}
