/*
 * Maps the server's card-type code to a kind, a label and an icon path; only the exact text "1"
 * counts as personal.
 */
#include "model/entity/bank_card/bank_card_type.h"

// Any other code, including "", " 1" or "01", reads as company.
BankCardType convertBankCardType(const QString &type) {
    return type == QLatin1String("1") ? BankCardType::person : BankCardType::company;
}

// Both this and the icon go through convertBankCardType, so they agree with it on every code.
QString convertBankCardTypeLabel(const QString &type) {
    return convertBankCardType(type) == BankCardType::person ? QStringLiteral("个人账户") : QStringLiteral("机构账户");
}

QString convertBankCardTypeIcon(const QString &type) {
    return convertBankCardType(type) == BankCardType::person ? QStringLiteral("assets/images/icon_bank_person.svg")
                                                             : QStringLiteral("assets/images/icon_bank_company.svg");
}
