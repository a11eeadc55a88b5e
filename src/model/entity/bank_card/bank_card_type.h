#pragma once

#include <QString>

// Whose a bound card is: the mediator's own ("1") or an organization's (any other code).
enum class BankCardType { person, company };

BankCardType convertBankCardType(const QString &type);
// "个人账户" or "机构账户".
QString convertBankCardTypeLabel(const QString &type);
// Our picture of the card's kind.
QString convertBankCardTypeIcon(const QString &type);
