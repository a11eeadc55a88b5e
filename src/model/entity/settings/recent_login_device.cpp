/*
 * Decodes one login-device record through a RecordJson::Members table: each known key has a reader
 * that stores its text, and a key that is absent from the object is never met, so its field keeps
 * its empty default. Only fromJson uses the table, and isCurrent has no reader.
 */
#include "model/entity/settings/recent_login_device.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Device = RecentLoginDevice;

// Absent or null gives an empty QString; a value of another kind throws inside optText.
QString text(const Member &member) { return member.optText().value_or(QString()); }

const RecordJson::Members<Device> &members() {
    // A function-local static, so the table is built once, on the first decode, and then shared by
    // every call.
    static const RecordJson::Members<Device> table(
        "RecentLoginDevice", {
                                 {"id", [](Device &d, const Member &m) { d.id = text(m); }},
                                 {"model", [](Device &d, const Member &m) { d.model = text(m); }},
                                 {"devicePlatform", [](Device &d, const Member &m) { d.devicePlatform = text(m); }},
                                 {"brand", [](Device &d, const Member &m) { d.brand = text(m); }},
                                 {"deviceId", [](Device &d, const Member &m) { d.deviceId = text(m); }},
                                 {"loginTime", [](Device &d, const Member &m) { d.loginTime = text(m); }},
                             });
    return table;
}

}  // namespace

RecentLoginDevice RecentLoginDevice::fromJson(const QJsonObject &json) {
    RecentLoginDevice device;
    members().read(json, device);
    return device;
}
