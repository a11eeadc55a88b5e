#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// Cases handed on to another member of the organization.
struct DistributeCaseParam {
    QStringList caseIds;
    std::optional<QString> mediatorId;  // the member's user id
    std::optional<QString> mediatorName;

    QJsonObject toJson() const;
};
