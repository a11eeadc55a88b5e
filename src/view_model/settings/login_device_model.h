#pragma once

#include "model/entity/settings/recent_login_device.h"
#include "view_model/base/base_list_model.h"

#include <QString>

#include <functional>

class UserService;

// The devices the account signed in from, this device first. A failed load is the error state (with
// its retry), never an empty list.
class LoginDeviceModel : public BaseListModel<RecentLoginDevice> {
    Q_OBJECT
public:
    // `currentDeviceId` gives this device's id (PlatformUtils::getDeviceId in the application).
    LoginDeviceModel(UserService &service, std::function<QString()> currentDeviceId);

    const QList<RecentLoginDevice> &devices() const { return list; }

    // Removes the device (never this one); the list loads again. A failure is told as a toast.
    QCoro::Task<bool> removeDevice(QString deviceId);

    // The first device with this id marked current and moved to the top (the others keep their order).
    static QList<RecentLoginDevice> currentFirst(QList<RecentLoginDevice> devices, const QString &currentDeviceId);

protected:
    QCoro::Task<QList<RecentLoginDevice>> loadData() override;

private:
    UserService &service_;
    std::function<QString()> currentDeviceId_;
};
