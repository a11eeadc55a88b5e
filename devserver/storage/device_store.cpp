/*
 * Keeps one row per account and device with its brand, model, platform and last sign-in time.
 * insert is an upsert on the (user_id, device_id) pair, so a repeat sign-in updates the existing
 * row instead of adding one; devicesOf turns rows into the client's JSON, and remove and
 * removeAllOf delete them.
 */
#include "storage/device_store.h"

#include "demo_seed.h"
#include "dev_request.h"
#include "storage/dev_database.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSqlQuery>

namespace {

// Local time in this fixed-width format sorts as text in the same order as in time, which the
// ORDER BY in devicesOf relies on.
QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

QStringList DeviceStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS login_devices (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id TEXT NOT NULL, device_id TEXT NOT NULL, brand TEXT NOT NULL, model TEXT NOT NULL,"
                       " platform TEXT NOT NULL, login_time TEXT NOT NULL, UNIQUE (user_id, device_id))"),
    };
}

// Two earlier devices of the first demo user, so that the security page has devices to remove.
bool DeviceStore::seed() {
    // The second device is only inserted when the first succeeded, and both use fixed sign-in
    // times rather than now().
    return insert(DemoSeed::linId,
                  Device{QStringLiteral("android-5f3c9a7d21e84b60"), QStringLiteral("HUAWEI"),
                         QStringLiteral("Mate 60 Pro"), QStringLiteral("android")},
                  QStringLiteral("2025-11-28 09:12:45")) &&
           insert(DemoSeed::linId,
                  Device{QStringLiteral("ios-8B2E41C0-7D5A-4F19-9C3E-12AB34CD56EF"), QStringLiteral("Apple"),
                         QStringLiteral("iPhone 15"), QStringLiteral("ios")},
                  QStringLiteral("2025-10-16 20:31:07"));
}

DeviceStore::Device DeviceStore::deviceOf(const DevRequest &request) {
    return Device{request.param(QStringLiteral("deviceId")), request.param(QStringLiteral("brand")),
                  request.param(QStringLiteral("model")), request.param(QStringLiteral("devicePlatform"))};
}

bool DeviceStore::insert(const QString &userId, const Device &device, const QString &loginTime) {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("INSERT INTO login_devices (user_id, device_id, brand, model, platform, login_time)"
                       " VALUES (?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (user_id, device_id) DO UPDATE SET"
                       " brand = CASE WHEN excluded.brand <> '' THEN excluded.brand ELSE brand END,"
                       " model = CASE WHEN excluded.model <> '' THEN excluded.model ELSE model END,"
                       " platform = CASE WHEN excluded.platform <> '' THEN excluded.platform ELSE platform END,"
                       " login_time = excluded.login_time"));
    // Bound in the order of the six placeholders.
    for (const QString &value : {userId, device.deviceId, device.brand, device.model, device.platform, loginTime}) {
        query.addBindValue(value);
    }
    return query.exec();
}

void DeviceStore::recordLogin(const QString &userId, const Device &device) {
    if (!device.deviceId.isEmpty()) {
        insert(userId, device, now());
    }
}

QJsonArray DeviceStore::devicesOf(const QString &userId) const {
    QSqlQuery query = database_.query();
    query.prepare(
        QStringLiteral("SELECT id, model, platform, brand, device_id, login_time FROM login_devices"
                       " WHERE user_id = ? ORDER BY login_time DESC, id DESC"));
    query.addBindValue(userId);
    QJsonArray devices;
    if (query.exec()) {
        while (query.next()) {
            devices.append(QJsonObject{{QStringLiteral("id"), query.value(0).toString()},
                                       {QStringLiteral("model"), query.value(1).toString()},
                                       {QStringLiteral("devicePlatform"), query.value(2).toString()},
                                       {QStringLiteral("brand"), query.value(3).toString()},
                                       {QStringLiteral("deviceId"), query.value(4).toString()},
                                       {QStringLiteral("loginTime"), query.value(5).toString()}});
        }
    }
    return devices;
}

bool DeviceStore::remove(const QString &userId, const QString &deviceId) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM login_devices WHERE user_id = ? AND device_id = ?"));
    query.addBindValue(userId);
    query.addBindValue(deviceId);
    // The user_id condition keeps one account from removing another's row with the same device id;
    // no matching row answers false.
    return query.exec() && query.numRowsAffected() == 1;
}

void DeviceStore::removeAllOf(const QString &userId) {
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM login_devices WHERE user_id = ?"));
    query.addBindValue(userId);
    // The result is not reported; an account without devices deletes nothing.
    query.exec();
}
