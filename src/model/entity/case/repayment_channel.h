#pragma once

#include <QJsonObject>
#include <QString>

// The two parties of the project a case belongs to, from which the payee of a repayment is chosen.
struct RepaymentChannel {
    QString partyACoId;
    QString partyACoName;
    QString partyBCoId;
    QString partyBCoName;
    QString repaymentCompanyId;

    // Every text is "" when absent or null; throws DecodeError for another kind of value.
    static RepaymentChannel fromJson(const QJsonObject &json);
};
