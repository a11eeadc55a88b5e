#pragma once

#include "model/entity/case/external_mediation_rule.h"

#include <QWidget>

#include <optional>

class MyScrollView;

// The case detail's "补贴规则": one card per allowed subsidy node that has brackets.
class SubsidyRuleSection : public QWidget {
    Q_OBJECT
public:
    explicit SubsidyRuleSection(QWidget *parent = nullptr);

    void setRule(const std::optional<ExternalMediationRule> &rule);

    // "5000.0元 < 案件调解额 < 10000.0元，补贴200.0元"
    static QString bracketText(const RuleDetail &bracket);

private:
    void addCard(const QString &node, const QList<RuleDetail> &brackets);

    MyScrollView *scroll_;
};
