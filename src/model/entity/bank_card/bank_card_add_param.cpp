/*
 * Builds the request body for adding a bank card in a fixed key order. The card and holder fields
 * come from the param, while type, both msg members and isDefault are filled with constants.
 */
#include "model/entity/bank_card/bank_card_add_param.h"

OrderedJsonObject BankCardAddParam::toOrderedJson() const {
    OrderedJsonObject body;
    body.insert(QStringLiteral("type"), QStringLiteral("1"));
    body.insert(QStringLiteral("bankAccountName"), bankAccountName);
    body.insert(QStringLiteral("bankId"), bankId);
    body.insert(QStringLiteral("bankName"), bankName);
    body.insert(QStringLiteral("openBank"), openBank);
    body.insert(QStringLiteral("bankCardNo"), bankCardNo);
    body.insert(QStringLiteral("province"), province);
    body.insert(QStringLiteral("provinceId"), provinceId);
    body.insert(QStringLiteral("city"), city);
    body.insert(QStringLiteral("cityId"), cityId);
    body.insert(QStringLiteral("idCard"), idCard);
    body.insert(QStringLiteral("mobile"), mobile);
    // Both message members are sent as JSON null, not left out.
    body.insert(QStringLiteral("msgId"), QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("msgCode"), QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("isDefault"), false);
    return body;
}
