/*
 * Decodes one address-book entry: the nested company object first, then the optional members
 * through a key-to-setter table built once on first use. It then copies the entry's role into each
 * decoded member.
 */
#include "model/entity/address_book/address_list_item.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Item = AddressListItem;

const char *const record = "AddressListItem";

const RecordJson::Members<Item> &members() {
    static const RecordJson::Members<Item> table(
        record, {
                    {"companyId", [](Item &i, const Member &m) { i.companyId = m.optText(); }},
                    {"role", [](Item &i, const Member &m) { i.role = m.optText(); }},
                    {"businessType", [](Item &i, const Member &m) { i.businessType = m.optText(); }},
                    {"status", [](Item &i, const Member &m) { i.status = m.optText(); }},
                    {"totalNewEmployee", [](Item &i, const Member &m) { i.totalNewEmployee = m.lenientInt(); }},
                    {"empList", [](Item &i, const Member &m) { i.empList = m.list<Emp>(); }},
                });
    return table;
}

}  // namespace

AddressListItem AddressListItem::fromJson(const QJsonObject &json) {
    const std::optional<QJsonObject> company = RecordJson::optObject(json, QStringLiteral("company"), record);
    // A missing company is an error, whereas every member in the table is optional.
    if (!company) {
        throw DecodeError(QStringLiteral("AddressListItem: \"company\" is missing"));
    }
    AddressListItem item;
    item.company = Company::fromJson(*company);
    members().read(json, item);
    // The copying comes after the table has run, because both the role and the member list are
    // filled by it.
    for (Emp &emp : item.empList) {
        emp.viewerRole = item.role;
    }
    return item;
}
