#pragma once

#include "model/entity/case/repayment_channel.h"

#include <QList>
#include <QString>

// One payee an update can name: a party of the case's project.
struct PayeeInfo {
    QString companyId;
    QString companyName;
    QString repaymentChannel;  // "1" party A, "2" party B

    // Party A, then party B, each only when both its id and its name are given.
    static QList<PayeeInfo> listOf(const RepaymentChannel &channel);
};
