#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The signed-in mediator, with the access token every request carries.
struct UserInfo {
    QString id;
    std::optional<QString> accessToken;
    std::optional<QString> employeeName;
    std::optional<QString> headImgUrl;
    std::optional<QString> mobile;
    std::optional<QString> description;
    QString orderReceivingStatus = QStringLiteral("1");
    std::optional<QString> role;
    QString isRealNameAuthentication = QStringLiteral("0");
    bool pushFlag = true;
    std::optional<QString> practiceYear;
    std::optional<QString> serviceAreas;
    std::optional<QString> serviceAreasName;
    QString certificationStatus = QStringLiteral("0");
    QString certStatus = QStringLiteral("0");
    std::optional<QString> idCard;

    // Throws DecodeError for a missing "id" or a value of the wrong kind.
    static UserInfo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
