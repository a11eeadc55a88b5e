/*
 * Reads a debtor contact field by field through JsonReader and writes the body that saves it. The
 * save body leaves out "idCard" and "isSelf" and adds a fixed "sourceType", so those two fields
 * are read but never sent back.
 */
#include "model/entity/case/mediation_contact_info.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

MediationContactInfo MediationContactInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "MediationContactInfo");
    MediationContactInfo contact;
    contact.id = read.optText(QStringLiteral("id"));
    contact.name = read.optText(QStringLiteral("name"));
    contact.phone = read.optText(QStringLiteral("phone"));
    contact.relationship = read.optText(QStringLiteral("relationship"));
    contact.sex = read.optText(QStringLiteral("sex"));
    // The "0" given here matches the field's own default, which contactConnectTypeOfCode reads as
    // unknown.
    contact.isConnect = read.text(QStringLiteral("isConnect"), QStringLiteral("0"));
    contact.createCoId = read.optText(QStringLiteral("createCoId"));
    contact.createCoName = read.optText(QStringLiteral("createCoName"));
    contact.relatedIdCard = read.optText(QStringLiteral("relatedIdCard"));
    contact.idCard = read.optText(QStringLiteral("idCard"));
    // isSelf marks the debtor's own entry; it is decoded but never saved.
    contact.isSelf = read.boolean(QStringLiteral("isSelf"), false);
    return contact;
}

// Unlike the optional texts, isConnect is always a text, so the body never carries null for it.
QJsonObject MediationContactInfo::toSaveJson() const {
    return QJsonObject{{QStringLiteral("id"), textOrNull(id)},
                       {QStringLiteral("name"), textOrNull(name)},
                       {QStringLiteral("phone"), textOrNull(phone)},
                       {QStringLiteral("relationship"), textOrNull(relationship)},
                       {QStringLiteral("sex"), textOrNull(sex)},
                       {QStringLiteral("isConnect"), isConnect},
                       {QStringLiteral("createCoId"), textOrNull(createCoId)},
                       {QStringLiteral("createCoName"), textOrNull(createCoName)},
                       {QStringLiteral("relatedIdCard"), textOrNull(relatedIdCard)},
                       {QStringLiteral("sourceType"), QStringLiteral("2")}};
}
