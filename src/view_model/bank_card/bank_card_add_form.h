#pragma once

#include "model/entity/area/address_info.h"
#include "model/entity/bank_card/bank_card_add_param.h"
#include "model/entity/bank_card/bank_organ.h"

#include <QString>

#include <optional>

// What the form that binds a card holds: the texts as typed and the bank and area as chosen.
struct BankCardAddForm {
    QString accountName;
    QString cardNumber;  // as shown, grouped in fours
    std::optional<BankOrgan> bank;
    QString branch;
    std::optional<AddressInfo> province;  // with the chosen city as its first node

    // The area as the field shows it: the province's text, "-" and its first node's; empty without one.
    QString areaText() const;
    // The first field left empty, in the order of the form, as the user is told; none when complete.
    std::optional<QString> firstProblem() const;
    // The card number without its blanks, and the chosen bank and area (empty texts for what is missing).
    BankCardAddParam param() const;
};
