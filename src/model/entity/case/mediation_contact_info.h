#pragma once

#include "model/entity/case/contact_connect_type.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One contact of a debtor, or the debtor's own entry.
struct MediationContactInfo {
    std::optional<QString> id;  // none until saved
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> relationship;
    std::optional<QString> sex;  // "男" or "女"
    QString isConnect = QStringLiteral("0");
    std::optional<QString> createCoId;  // the organization that created it
    std::optional<QString> createCoName;
    std::optional<QString> relatedIdCard;  // the debtor it belongs to
    std::optional<QString> idCard;         // of the debtor's own entry
    bool isSelf = false;

    // Throws DecodeError when a text or the flag holds another kind of value.
    static MediationContactInfo fromJson(const QJsonObject &json);
    bool isMan() const { return sex == QStringLiteral("男"); }
    ContactConnectType connectType() const { return contactConnectTypeOfCode(isConnect); }
    // The body that saves it: its keys, none as null, and "sourceType" "2".
    QJsonObject toSaveJson() const;
};
