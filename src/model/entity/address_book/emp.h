#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One member of an organization in the address book.
struct Emp {
    QString employeeName;
    QString id;    // the member's user id
    QString role;  // "-1" super administrator, "0" administrator, "1" member
    QString mobile;
    std::optional<QString> status;
    std::optional<QString> headImgUrl;
    QString ecId;                         // the membership's: the key for leaving, removing and role changes
    std::optional<QString> isHideMobile;  // "1": shown masked
    QString orderReceivingStatus = QStringLiteral("1");  // "1": taking cases
    bool isQualificationCertification = false;
    bool isRealNameAuthentication = false;
    QString description;
    // The signed-in user's own role in the member's organization, from the address-book entry.
    std::optional<QString> viewerRole;

    // Throws DecodeError when "employeeName", "id", "role", "mobile" or "ecId" is missing or not a text,
    // or another member holds a value of another kind. The two flags are true exactly for the text "1".
    static Emp fromJson(const QJsonObject &json);
    // The twelve keys it is read from (the flags as "1" or "0"); for the log.
    QJsonObject toJson() const;
};
