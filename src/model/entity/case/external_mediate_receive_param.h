#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One case taken by the selected organization.
struct ExternalMediateReceiveParam {
    std::optional<QString> id;  // the case record's "id"
    std::optional<QString> lawyerCoId;
    std::optional<QString> lawyerCoName;
    std::optional<QString> role;

    QJsonObject toJson() const;
};
