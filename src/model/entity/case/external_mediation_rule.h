#pragma once

#include "model/entity/case/rule_detail.h"

#include <QJsonObject>
#include <QList>

// The subsidy rule of a case: which results earn a subsidy, with the brackets of each.
struct ExternalMediationRule {
    bool allowAgreeRepayment = false;
    bool allowRepayment = false;
    bool allowSettle = false;
    QList<RuleDetail> agreementRuleDetailList;
    QList<RuleDetail> repaymentRuleDetailList;
    QList<RuleDetail> settleRuleDetailList;

    // Throws DecodeError when a flag is not a boolean or a bracket does not decode.
    static ExternalMediationRule fromJson(const QJsonObject &json);
};
