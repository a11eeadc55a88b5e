/*
 * Loads the account's login devices and puts this device first; removing a device reloads the
 * list.
 */
#include "view_model/settings/login_device_model.h"

#include "net/service/user_service.h"

#include <utility>

LoginDeviceModel::LoginDeviceModel(UserService &service, std::function<QString()> currentDeviceId)
    : service_(service), currentDeviceId_(std::move(currentDeviceId)) {}

QList<RecentLoginDevice> LoginDeviceModel::currentFirst(QList<RecentLoginDevice> devices,
                                                        const QString &currentDeviceId) {
    // Only the first device with a matching id is marked. When none matches, the list comes back
    // unchanged and nothing is marked current.
    for (qsizetype index = 0; index < devices.size(); ++index) {
        if (devices[index].deviceId == currentDeviceId) {
            devices[index].isCurrent = true;
            // This is a swap, not a move: [A, B, C] with C current becomes [C, B, A], and the
            // former first device takes C's old place.
            devices.swapItemsAt(0, index);
            break;
        }
    }
    return devices;
}

QCoro::Task<QList<RecentLoginDevice>> LoginDeviceModel::loadData() {
    auto keepAlive = shared_from_this();
    // This device's id is read before the request is sent.
    const QString current = currentDeviceId_();
    const QList<RecentLoginDevice> devices = co_await service_.loginDeviceList();
    QList<RecentLoginDevice> ordered = currentFirst(devices, current);
    co_return ordered;
}

QCoro::Task<bool> LoginDeviceModel::removeDevice(QString deviceId) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.removeLoginDevice(std::move(deviceId));
    const bool removed = co_await runAction(std::move(request));
    // The list is loaded again only after a successful removal.
    if (removed) {
        refresh();
    }
    co_return removed;
}
