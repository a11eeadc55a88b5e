/*
 * Decodes and encodes one address-book member. fromJson reads the five required texts through
 * JsonReader and the optional members through a table built once on first use. toJson writes all
 * twelve keys back, with absent optionals as null and the two flags as "1" or "0".
 */
#include "model/entity/address_book/emp.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using RecordJson::textOrNull;

const char *const record = "Emp";

// Only the text "1" counts as true; "0", any other text or no value at all gives false.
bool isOne(const Member &member) { return member.optText() == QStringLiteral("1"); }
// The reverse of isOne, so a flag keeps its value through toJson and then fromJson.
QString flagText(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

const RecordJson::Members<Emp> &members() {
    // When optText yields nothing, orderReceivingStatus becomes "1", matching the field's default,
    // and description becomes empty text.
    static const RecordJson::Members<Emp> table(
        record,
        {
            {"status", [](Emp &e, const Member &m) { e.status = m.optText(); }},
            {"headImgUrl", [](Emp &e, const Member &m) { e.headImgUrl = m.optText(); }},
            {"isHideMobile", [](Emp &e, const Member &m) { e.isHideMobile = m.optText(); }},
            {"orderReceivingStatus",
             [](Emp &e, const Member &m) { e.orderReceivingStatus = m.optText().value_or(QStringLiteral("1")); }},
            {"isQualificationCertification",
             [](Emp &e, const Member &m) { e.isQualificationCertification = isOne(m); }},
            {"isRealNameAuthentication", [](Emp &e, const Member &m) { e.isRealNameAuthentication = isOne(m); }},
            {"description", [](Emp &e, const Member &m) { e.description = m.optText().value_or(QString()); }},
        });
    return table;
}

}  // namespace

Emp Emp::fromJson(const QJsonObject &json) {
    const JsonReader read(json, record);
    Emp emp;
    // Required members are read before the table runs, so a missing one throws before any optional
    // member is looked at.
    emp.employeeName = read.requiredText(QStringLiteral("employeeName"));
    emp.id = read.requiredText(QStringLiteral("id"));
    emp.role = read.requiredText(QStringLiteral("role"));
    emp.mobile = read.requiredText(QStringLiteral("mobile"));
    emp.ecId = read.requiredText(QStringLiteral("ecId"));
    members().read(json, emp);
    return emp;
}

QJsonObject Emp::toJson() const {
    return QJsonObject{{QStringLiteral("employeeName"), employeeName},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("role"), role},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("status"), textOrNull(status)},
                       {QStringLiteral("headImgUrl"), textOrNull(headImgUrl)},
                       {QStringLiteral("ecId"), ecId},
                       {QStringLiteral("isHideMobile"), textOrNull(isHideMobile)},
                       {QStringLiteral("orderReceivingStatus"), orderReceivingStatus},
                       {QStringLiteral("isQualificationCertification"), flagText(isQualificationCertification)},
                       {QStringLiteral("isRealNameAuthentication"), flagText(isRealNameAuthentication)},
                       {QStringLiteral("description"), description}};
}
