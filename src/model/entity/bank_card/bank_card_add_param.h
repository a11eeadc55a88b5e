#pragma once

#include "model/json/ordered_json_object.h"

#include <QString>

// What binding a personal card sends. A payout card is bound without an SMS check: "msgId" and
// "msgCode" always go as null.
struct BankCardAddParam {
    QString bankAccountName;
    QString bankCardNo;  // digits only
    QString bankId;
    QString bankName;
    QString openBank;  // the branch
    QString province;
    QString provinceId;
    QString city;
    QString cityId;
    QString idCard;
    QString mobile;

    // "type" "1", "bankAccountName", "bankId", "bankName", "openBank", "bankCardNo", "province",
    // "provinceId", "city", "cityId", "idCard", "mobile", "msgId" null, "msgCode" null, "isDefault" false.
    OrderedJsonObject toOrderedJson() const;
};
