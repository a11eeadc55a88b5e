/*
 * Computes a case's subsidy from its JSON rule. Each node is read under its own pair of keys, and
 * a node that is not allowed pays 0. Otherwise the first bracket that contains the amount gives
 * the subsidy, with bounds and amount turned into fen by CaseMoney::fen.
 */
#include "storage/subsidy_rule.h"

#include "storage/case_money.h"

#include <QJsonArray>

namespace {

struct NodeKeys {
    const char *allowed;
    const char *brackets;
};

NodeKeys keysOf(SubsidyRule::Node node) {
    switch (node) {
    case SubsidyRule::Node::agreement:
        return {"allowAgreeRepayment", "agreementRuleDetailList"};
    case SubsidyRule::Node::repayment:
        return {"allowRepayment", "repaymentRuleDetailList"};
    case SubsidyRule::Node::settlement:
        // settlement leaves the switch and shares the final return, so every value yields a key
        // pair.
        break;
    }
    return {"allowSettle", "settleRuleDetailList"};
}

}  // namespace

qint64 SubsidyRule::subsidyFen(const QJsonObject &rule, Node node, qint64 amountFen) {
    const NodeKeys keys = keysOf(node);
    if (!rule.value(QLatin1String(keys.allowed)).toBool()) {
        return 0;
    }
    for (const QJsonValue &bracket : rule.value(QLatin1String(keys.brackets)).toArray()) {
        const QJsonObject detail = bracket.toObject();
        const qint64 low = CaseMoney::fen(detail.value(QStringLiteral("minNum")).toDouble());
        const qint64 high = CaseMoney::fen(detail.value(QStringLiteral("maxNum")).toDouble());
        // Brackets are open below and closed above: with bounds of 50000 and 100000 fen, an amount
        // of 100000 matches but 50000 does not. The first matching bracket wins, and when none
        // matches the node pays 0.
        if (amountFen > low && amountFen <= high) {
            return CaseMoney::fen(detail.value(QStringLiteral("amount")).toDouble());
        }
    }
    return 0;
}

qint64 SubsidyRule::estimatedFen(const QJsonObject &rule, qint64 amountFen) {
    return subsidyFen(rule, Node::agreement, amountFen) + subsidyFen(rule, Node::repayment, amountFen) +
           subsidyFen(rule, Node::settlement, amountFen);
}
