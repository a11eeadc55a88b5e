#pragma once

#include "model/entity/case/repayment_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The conditions of the repayment list of an organization; a condition that is not set is sent as null.
struct RepaymentSearch {
    std::optional<RepaymentStatus> process;  // none for every state
    std::optional<QString> lawyerCoId;
    std::optional<QString> businessType;  // the organization's
    std::optional<QString> likeStr;       // search text

    // The list's "searchExample": all four conditions.
    QJsonObject toJson() const;
    // The body of the count request: the conditions without the state.
    QJsonObject toCountJson() const;
};
