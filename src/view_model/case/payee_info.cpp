/*
 * Turns a repayment channel into the payees an update can choose from. When neither party has both
 * an id and a name, the list is empty.
 */
#include "view_model/case/payee_info.h"

QList<PayeeInfo> PayeeInfo::listOf(const RepaymentChannel &channel) {
    QList<PayeeInfo> payees;
    if (!channel.partyACoId.isEmpty() && !channel.partyACoName.isEmpty()) {
        payees.append({channel.partyACoId, channel.partyACoName, QStringLiteral("1")});
    }
    if (!channel.partyBCoId.isEmpty() && !channel.partyBCoName.isEmpty()) {
        payees.append({channel.partyBCoId, channel.partyBCoName, QStringLiteral("2")});
    }
    return payees;
}
