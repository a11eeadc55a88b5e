/*
 * Decodes a debtor from JSON with a table that maps each kept key to a setter on Debtor.
 * RecordJson::Members applies the table.
 */
#include "model/entity/case/debtor.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;

const RecordJson::Members<Debtor> &members() {
    // A function-local static, built once on first use. The five keys in the second list have no
    // setter, so nothing of them reaches Debtor.
    static const RecordJson::Members<Debtor> table(
        "Debtor",
        {
            {"debtorName", [](Debtor &d, const Member &m) { d.debtorName = m.optText(); }},
            {"debtorIdCard", [](Debtor &d, const Member &m) { d.debtorIdCard = m.optText(); }},
            {"debtorPhone", [](Debtor &d, const Member &m) { d.debtorPhone = m.optText(); }},
            {"debtorAddressIdCard", [](Debtor &d, const Member &m) { d.debtorAddressIdCard = m.optText(); }},
        },
        {"debtorSex", "debtorNation", "debtorBirthday", "debtorDomicile", "debtorAddress"});
    return table;
}

}  // namespace

Debtor Debtor::fromJson(const QJsonObject &json) {
    Debtor debtor;
    members().read(json, debtor);
    return debtor;
}
