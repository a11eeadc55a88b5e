#pragma once

#include "model/entity/bank_card/bank_card_type.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

// One bound bank card. Its full number is shown on the card's detail page only.
struct BankCardInfo {
    QString id;
    QString type;
    QString employeeId;
    QString bankAccountName;
    QString bankName;
    QString bankCardNo;
    std::optional<QString> mobile;
    std::optional<QString> companyId;
    std::optional<QString> companyName;
    bool isDefault = false;

    // Throws DecodeError when a required text is absent or any key holds another kind of value.
    static BankCardInfo fromJson(const QJsonObject &json);
    bool isPersonal() const { return convertBankCardType(type) == BankCardType::person; }
    // The subtitle of the list and the detail: the type's label, " ｜ " and the account holder.
    QString subtitle() const;
};

Q_DECLARE_METATYPE(BankCardInfo)
