#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A new text of a case's mediation record.
struct MediateRemarkParam {
    std::optional<QString> id;  // the existing record's, none for the first
    std::optional<QString> content;
    std::optional<QString> caseId;
    std::optional<QString> caseNo;
    std::optional<QString> mediatorCoId;  // the organization
    std::optional<QString> mediatorCoName;

    QJsonObject toJson() const;
};
