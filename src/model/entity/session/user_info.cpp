/*
 * Converts the signed-in user record between UserInfo and a QJsonObject. fromJson reads every key
 * through one JsonReader tagged "UserInfo", so any failure names that record; toJson writes the
 * same keys back. Only "id" is required. The four status texts fall back to the same "1" or "0"
 * that the struct starts with, so an absent key and a default-built UserInfo agree. pushFlag is
 * the one member read straight from the object instead of through the reader.
 */
#include "model/entity/session/user_info.h"

#include "util/json_reader.h"

UserInfo UserInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "UserInfo");
    UserInfo user;
    // The only required key: a missing or non-text id throws DecodeError, and
    // SpHelper::getUserInfo turns that into "no stored user".
    user.id = read.requiredText(QStringLiteral("id"));
    user.accessToken = read.optText(QStringLiteral("accessToken"));
    user.employeeName = read.optText(QStringLiteral("employeeName"));
    user.headImgUrl = read.optText(QStringLiteral("headImgUrl"));
    user.mobile = read.optText(QStringLiteral("mobile"));
    user.description = read.optText(QStringLiteral("description"));
    // Absent gives "1", the same value the header gives the field, so decoding {"id": "x"} yields
    // the same statuses as UserInfo{}.
    user.orderReceivingStatus = read.text(QStringLiteral("orderReceivingStatus"), QStringLiteral("1"));
    user.role = read.optText(QStringLiteral("role"));
    user.isRealNameAuthentication = read.text(QStringLiteral("isRealNameAuthentication"), QStringLiteral("0"));
    // The backend sends "1" for "off"; anything else, a boolean too, reads as on.
    user.pushFlag = json.value(QStringLiteral("pushFlag")) != QJsonValue(QStringLiteral("1"));
    user.practiceYear = read.optText(QStringLiteral("practiceYear"));
    user.serviceAreas = read.optText(QStringLiteral("serviceAreas"));
    user.serviceAreasName = read.optText(QStringLiteral("serviceAreasName"));
    user.certificationStatus = read.text(QStringLiteral("certificationStatus"), QStringLiteral("0"));
    user.certStatus = read.text(QStringLiteral("certStatus"), QStringLiteral("0"));
    user.idCard = read.optText(QStringLiteral("idCard"));
    return user;
}

QJsonObject UserInfo::toJson() const {
    QJsonObject json;
    // id, the four status texts and pushFlag are always inserted; the optional members are handed
    // to putOpt.
    json.insert(QStringLiteral("id"), id);
    JsonReader::putOpt(json, QStringLiteral("accessToken"), accessToken);
    JsonReader::putOpt(json, QStringLiteral("employeeName"), employeeName);
    JsonReader::putOpt(json, QStringLiteral("headImgUrl"), headImgUrl);
    JsonReader::putOpt(json, QStringLiteral("mobile"), mobile);
    JsonReader::putOpt(json, QStringLiteral("description"), description);
    json.insert(QStringLiteral("orderReceivingStatus"), orderReceivingStatus);
    JsonReader::putOpt(json, QStringLiteral("role"), role);
    json.insert(QStringLiteral("isRealNameAuthentication"), isRealNameAuthentication);
    json.insert(QStringLiteral("pushFlag"), pushFlag);
    JsonReader::putOpt(json, QStringLiteral("practiceYear"), practiceYear);
    JsonReader::putOpt(json, QStringLiteral("serviceAreas"), serviceAreas);
    JsonReader::putOpt(json, QStringLiteral("serviceAreasName"), serviceAreasName);
    json.insert(QStringLiteral("certificationStatus"), certificationStatus);
    json.insert(QStringLiteral("certStatus"), certStatus);
    JsonReader::putOpt(json, QStringLiteral("idCard"), idCard);
    return json;
}
