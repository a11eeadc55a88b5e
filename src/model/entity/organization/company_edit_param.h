#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The body of an organization's edit: its id and only the fields being changed.
struct CompanyEditParam {
    QString id;
    std::optional<QString> companyDescription;
    std::optional<QString> nickName;
    std::optional<QString> serviceAreas;      // area ids joined with ","
    std::optional<QString> serviceAreasName;  // their names joined with ","

    // "id" always; "nickName" and "companyDescription" when given; "serviceAreas" and
    // "serviceAreasName" when area ids are given.
    QJsonObject toJson() const;
};
