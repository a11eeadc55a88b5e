#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One debtor of a case.
struct Debtor {
    std::optional<QString> debtorName;
    std::optional<QString> debtorIdCard;
    std::optional<QString> debtorPhone;
    std::optional<QString> debtorAddressIdCard;  // the address on the identity card

    // Throws DecodeError when a text holds another kind of value.
    static Debtor fromJson(const QJsonObject &json);
};
