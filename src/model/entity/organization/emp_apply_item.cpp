/*
 * Decodes and encodes one pending join application for an administrator. fromJson fills five
 * optional texts through a static setter table built on first use. toJson writes back exactly
 * those five keys.
 */
#include "model/entity/organization/emp_apply_item.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using RecordJson::textOrNull;
using Item = EmpApplyItem;

// Each setter reads its member with optText, so a present value of another kind fails the item.
const RecordJson::Members<Item> &members() {
    static const RecordJson::Members<Item> table(
        "EmpApplyItem", {
                            {"id", [](Item &i, const Member &m) { i.id = m.optText(); }},
                            {"employeeId", [](Item &i, const Member &m) { i.employeeId = m.optText(); }},
                            {"employeeName", [](Item &i, const Member &m) { i.employeeName = m.optText(); }},
                            {"mobile", [](Item &i, const Member &m) { i.mobile = m.optText(); }},
                            {"headImg", [](Item &i, const Member &m) { i.headImg = m.optText(); }},
                        });
    return table;
}

}  // namespace

// The item starts with every field none, and only the table's setters fill it.
EmpApplyItem EmpApplyItem::fromJson(const QJsonObject &json) {
    EmpApplyItem item;
    members().read(json, item);
    return item;
}

// Every key is always present. A field that is none goes out as JSON null rather than being left
// out, so a reader of this object sees all five keys.
QJsonObject EmpApplyItem::toJson() const {
    return QJsonObject{{QStringLiteral("id"), textOrNull(id)},
                       {QStringLiteral("employeeId"), textOrNull(employeeId)},
                       {QStringLiteral("employeeName"), textOrNull(employeeName)},
                       {QStringLiteral("mobile"), textOrNull(mobile)},
                       {QStringLiteral("headImg"), textOrNull(headImg)}};
}
