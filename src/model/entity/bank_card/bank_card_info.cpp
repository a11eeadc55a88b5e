/*
 * Decodes a bound card from the server's JSON in two passes. A JsonReader first demands the six
 * texts no card may lack, then a member table built once fills every field through one setter
 * lambda per key. The first six texts fall back to an empty string through value_or should optText
 * give none, and the three optional texts stay none. subtitle joins the type's label with the
 * holder's name.
 */
#include "model/entity/bank_card/bank_card_info.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Card = BankCardInfo;

// Built on first call as a function-local static, so every decode shares one table; its record
// name is also handed to the JsonReader in fromJson.
const RecordJson::Members<Card> &members() {
    static const RecordJson::Members<Card> table(
        "BankCardInfo",
        {
            {"id", [](Card &c, const Member &m) { c.id = m.optText().value_or(QString()); }},
            {"type", [](Card &c, const Member &m) { c.type = m.optText().value_or(QString()); }},
            {"employeeId", [](Card &c, const Member &m) { c.employeeId = m.optText().value_or(QString()); }},
            {"bankAccountName", [](Card &c, const Member &m) { c.bankAccountName = m.optText().value_or(QString()); }},
            {"bankName", [](Card &c, const Member &m) { c.bankName = m.optText().value_or(QString()); }},
            {"bankCardNo", [](Card &c, const Member &m) { c.bankCardNo = m.optText().value_or(QString()); }},
            {"mobile", [](Card &c, const Member &m) { c.mobile = m.optText(); }},
            {"companyId", [](Card &c, const Member &m) { c.companyId = m.optText(); }},
            {"companyName", [](Card &c, const Member &m) { c.companyName = m.optText(); }},
            {"isDefault", [](Card &c, const Member &m) { c.isDefault = m.boolean(); }},
        });
    return table;
}

}  // namespace

// The required check runs before any field is set, so a card lacking, say, "bankCardNo" throws
// before a half-filled card exists; read() then decodes all ten keys, the six required ones again.
BankCardInfo BankCardInfo::fromJson(const QJsonObject &json) {
    const JsonReader required(json, members().record());
    for (const char *key : {"id", "type", "employeeId", "bankAccountName", "bankName", "bankCardNo"}) {
        required.requiredText(QLatin1String(key));
    }
    BankCardInfo card;
    members().read(json, card);
    return card;
}

// Example: type "1" with holder "A" gives "个人账户 ｜ A"; any other type gives "机构账户 ｜ A".
QString BankCardInfo::subtitle() const {
    return convertBankCardTypeLabel(type) + QStringLiteral(" ｜ ") + bankAccountName;
}
