/*
 * Decodes organization search hits one at a time or as a whole page.
 */
#include "model/entity/organization/organization_item.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Item = OrganizationItem;

// Shared by the required-id reader and the list decoding, so both name the same record.
const char *const record = "OrganizationItem";

const RecordJson::Members<Item> &members() {
    static const RecordJson::Members<Item> table(
        record, {
                    {"companyName", [](Item &i, const Member &m) { i.companyName = m.optText(); }},
                    {"businessType", [](Item &i, const Member &m) { i.businessType = m.optText(); }},
                });
    return table;
}

}  // namespace

OrganizationItem OrganizationItem::fromJson(const QJsonObject &json) {
    OrganizationItem item;
    // id is non-optional and absent from the table, so it is read first and required. A missing id
    // fails the item before any optional field is read.
    item.id = JsonReader(json, record).requiredText(QStringLiteral("id"));
    members().read(json, item);
    return item;
}

// A null page, or a "content" that is not a list, yields an empty list.
QList<OrganizationItem> OrganizationItem::listOfPage(const QJsonValue &data) {
    return RecordJson::list<OrganizationItem>(JsonTransformUtil::transformListFromContent(data), record);
}
