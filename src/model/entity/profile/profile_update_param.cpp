/*
 * Builds a profile update body from a UserInfo. The body keeps a fixed key order and sends absent
 * texts as null.
 */
#include "model/entity/profile/profile_update_param.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

// Copies seven fields in declaration order, so this list must match the struct's field order.
ProfileUpdateParam ProfileUpdateParam::of(const UserInfo &user) {
    return ProfileUpdateParam{user.employeeName, user.headImgUrl,   user.description,     user.orderReceivingStatus,
                              user.practiceYear, user.serviceAreas, user.serviceAreasName};
}

// OrderedJsonObject keeps insertion order, so the keys go out in the order inserted here.
OrderedJsonObject ProfileUpdateParam::toOrderedJson() const {
    OrderedJsonObject body;
    body.insert(QStringLiteral("employeeName"), textOrNull(employeeName));
    body.insert(QStringLiteral("headImgUrl"), textOrNull(headImgUrl));
    body.insert(QStringLiteral("description"), textOrNull(description));
    // A plain QString, so it is sent as text even when empty, never as null.
    body.insert(QStringLiteral("orderReceivingStatus"), orderReceivingStatus);
    body.insert(QStringLiteral("practiceYear"), textOrNull(practiceYear));
    body.insert(QStringLiteral("serviceAreas"), textOrNull(serviceAreas));
    body.insert(QStringLiteral("serviceAreasName"), textOrNull(serviceAreasName));
    // Always null, whatever the user's service areas are.
    body.insert(QStringLiteral("serviceAreaList"), QJsonValue(QJsonValue::Null));
    return body;
}
