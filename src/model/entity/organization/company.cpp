/*
 * Turns a backend organization record into a Company and derives the user's job role and the
 * organization's kind from its text codes. fromJson reads each known key through a JsonReader
 * tagged "Company", so a value of the wrong kind fails the whole record. toJson keeps only five
 * keys, and Company::sameAs compares organizations through that reduced form.
 */
#include "model/entity/organization/company.h"

#include "util/json_reader.h"
#include "util/json_transform_util.h"

Company Company::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "Company");
    Company company;
    company.id = read.requiredText(QStringLiteral("id"));
    company.companyName = read.optText(QStringLiteral("companyName"));
    company.nickName = read.optText(QStringLiteral("nickName"));
    company.address = read.optText(QStringLiteral("address"));
    company.serviceAreasName = read.optText(QStringLiteral("serviceAreasName"));
    company.serviceAreas = read.optText(QStringLiteral("serviceAreas"));
    company.socialCreditCode = read.optText(QStringLiteral("socialCreditCode"));
    company.companyDescription = read.optText(QStringLiteral("companyDescription"));
    company.isHideMobile = read.optText(QStringLiteral("isHideMobile"));
    company.businessType = read.optText(QStringLiteral("businessType"));
    // totalPeople is read with JsonTransformUtil::parseInt, not through the reader, so it does not
    // follow the reader's text rules.
    company.totalPeople = JsonTransformUtil::parseInt(json.value(QStringLiteral("totalPeople")));
    company.role = read.optText(QStringLiteral("role"));
    company.corporateName = read.optText(QStringLiteral("corporateName"));
    company.corporatePhone = read.optText(QStringLiteral("corporatePhone"));
    company.corporateIdCard = read.optText(QStringLiteral("corporateIdCard"));
    company.corporateIdCardExpireDate = read.optText(QStringLiteral("corporateIdCardExpireDate"));
    // An absent "adminIsCreator" gives false.
    company.adminIsCreator = read.boolean(QStringLiteral("adminIsCreator"), false);
    company.adminName = read.optText(QStringLiteral("adminName"));
    company.adminIdCard = read.optText(QStringLiteral("adminIdCard"));
    company.adminIdCardExpireDate = read.optText(QStringLiteral("adminIdCardExpireDate"));
    // Sent by the backend but not kept; a wrong kind still fails the record.
    read.optText(QStringLiteral("enterTime"));
    read.optText(QStringLiteral("chargeDuty"));
    read.optText(QStringLiteral("adminPhone"));
    return company;
}

// Only "id", "companyName", "nickName", "businessType" and "role" are written. Records that differ
// only in address, admin or corporate fields therefore compare equal under sameAs.
QJsonObject Company::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("id"), id);
    JsonReader::putOpt(json, QStringLiteral("companyName"), companyName);
    JsonReader::putOpt(json, QStringLiteral("nickName"), nickName);
    JsonReader::putOpt(json, QStringLiteral("businessType"), businessType);
    JsonReader::putOpt(json, QStringLiteral("role"), role);
    return json;
}

// "-1" maps to superAdmin and "0" maps to admin. Any other code, or an absent role, maps to staff.
// For example, "1" maps to staff.
JobRoleType Company::myJobRole() const {
    if (role == QStringLiteral("-1")) {
        return JobRoleType::superAdmin;
    }
    if (role == QStringLiteral("0")) {
        return JobRoleType::admin;
    }
    return JobRoleType::staff;
}

// Only "4.2" maps to a kind, peopleMediation. Every other code, and an absent businessType, gives
// none.
std::optional<CompanyType> Company::companyType() const {
    if (businessType == QStringLiteral("4.2")) {
        return CompanyType::peopleMediation;
    }
    return std::nullopt;
}
