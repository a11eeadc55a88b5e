#pragma once

#include "model/entity/case/case_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The conditions of the case list of one group; a condition that is not set is sent as null.
struct ExternalMediationSearch {
    CaseStatus status = CaseStatus::pending;
    std::optional<QString> lawyerCoId;      // the organization
    std::optional<QString> applierNameStr;  // mediator name
    std::optional<QString> debtorNameStr;
    std::optional<QString> areaNameStr;  // the last name of the address condition
    std::optional<QString> role;         // the user's role in the organization

    QJsonObject toJson() const;
    // The last of the names joined by "-" in an address condition; none for an empty one.
    static std::optional<QString> areaNameOf(const QString &address);
};
