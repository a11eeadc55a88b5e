#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QString>

struct DevRequest;

// The devices each account signed in from, with the time of the last sign-in on each. Login, fast
// login and registration record the device; the account's security page lists and removes them.
class DeviceStore : public AreaStore {
public:
    struct Device {
        QString deviceId;
        QString brand;
        QString model;
        QString platform;
    };

    using AreaStore::AreaStore;

    bool seed() override;

    // The device a sign-in request describes (query "deviceId", "brand", "model", "devicePlatform").
    static Device deviceOf(const DevRequest &request);
    // Notes a sign-in now. A device already known keeps what it said before where the request says
    // nothing (a fast login sends only its id); a request without a device id records nothing.
    void recordLogin(const QString &userId, const Device &device);
    // {"id", "model", "devicePlatform", "brand", "deviceId", "loginTime"}, the latest sign-in first.
    QJsonArray devicesOf(const QString &userId) const;
    // False when the account has no such device.
    bool remove(const QString &userId, const QString &deviceId);
    void removeAllOf(const QString &userId);

protected:
    QStringList schema() const override;

private:
    bool insert(const QString &userId, const Device &device, const QString &loginTime);
};
