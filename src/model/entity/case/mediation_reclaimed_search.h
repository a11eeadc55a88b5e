#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The conditions of the list of reclaimed cases; a condition that is not set is sent as null.
struct MediationReclaimedSearch {
    std::optional<QString> lawyerCoId;
    std::optional<QString> debtorNameStr;
    std::optional<QString> role;

    QJsonObject toJson() const;
};
