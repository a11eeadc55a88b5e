#pragma once

#include <QJsonObject>
#include <QString>

// The subsidy rule of a case ("mediateRuleEntity"): for each node it pays for (an agreement, a
// repayment, the settlement) a list of brackets of the mediated amount with the subsidy of each.
class SubsidyRule {
public:
    enum class Node { agreement, repayment, settlement };

    // The subsidy of the node for a case of this amount in fen; 0 when the node pays nothing.
    static qint64 subsidyFen(const QJsonObject &rule, Node node, qint64 amountFen);
    // What a mediator may expect for the case when every node is reached.
    static qint64 estimatedFen(const QJsonObject &rule, qint64 amountFen);
};
