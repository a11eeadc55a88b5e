#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One pending application to join, as an administrator of the organization sees it.
struct EmpApplyItem {
    std::optional<QString> id;  // the application's
    std::optional<QString> employeeId;
    std::optional<QString> employeeName;
    std::optional<QString> mobile;
    std::optional<QString> headImg;  // the applicant's head image reference

    // Throws DecodeError when a text holds another kind of value.
    static EmpApplyItem fromJson(const QJsonObject &json);
    // The same five keys, none as null.
    QJsonObject toJson() const;
};
