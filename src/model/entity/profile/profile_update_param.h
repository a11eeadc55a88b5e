#pragma once

#include "model/entity/session/user_info.h"
#include "model/json/ordered_json_object.h"

#include <QString>

#include <optional>

// The body of a profile update: the editable fields and the service fields sent back unchanged.
struct ProfileUpdateParam {
    std::optional<QString> employeeName;
    std::optional<QString> headImgUrl;
    std::optional<QString> description;
    QString orderReceivingStatus;
    std::optional<QString> practiceYear;
    std::optional<QString> serviceAreas;
    std::optional<QString> serviceAreasName;

    static ProfileUpdateParam of(const UserInfo &user);
    // "employeeName", "headImgUrl", "description", "orderReceivingStatus", "practiceYear", "serviceAreas",
    // "serviceAreasName" and "serviceAreaList" (always null), in this order; none as null.
    OrderedJsonObject toOrderedJson() const;
};
