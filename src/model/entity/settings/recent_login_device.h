#pragma once

#include <QJsonObject>
#include <QString>

// A device the account signed in from.
struct RecentLoginDevice {
    QString id;
    QString model;
    QString devicePlatform;
    QString brand;
    QString deviceId;
    QString loginTime;       // shown as received
    bool isCurrent = false;  // this device; set by the list, never read

    // Absent or null keys read as the empty text; a value that is not a text throws DecodeError.
    static RecentLoginDevice fromJson(const QJsonObject &json);
};
