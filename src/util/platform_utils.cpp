/*
 * Gathers app and device facts from Qt, the build configuration and storage. The device id is made
 * at most once per storage: getDeviceId returns the stored value, or builds one with makeDeviceId
 * from the platform name and getUniqueId and stores it. Name and model are chosen per platform; on
 * Linux linuxDeviceName and linuxDeviceMode fall back to "Linux" when no distribution is known,
 * and on other platforms the name falls back to the model and the model to the platform name.
 */
#include "util/platform_utils.h"

#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "util/device.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSysInfo>

QString PlatformUtils::getDevicePlatform() { return Device::platformName(); }

QString PlatformUtils::getAppVersion() { return QCoreApplication::applicationVersion(); }

// CHENGLAN_BUILD_NUMBER is the build configuration's cache variable of that name.
QString PlatformUtils::getAppBuildVersion() {
    // Windows reads the build number from the runtime build configuration; elsewhere it is fixed
    // at compile time.
    if (Device::isWindows()) {
        return buildConfig().desktopBuildNumber;
    }
    return QString::number(CHENGLAN_BUILD_NUMBER);
}

QString PlatformUtils::getAppBundleId() {
    return QCoreApplication::organizationDomain() + QLatin1Char('.') + QCoreApplication::applicationName();
}

QString PlatformUtils::getUniqueId() {
    if (Device::isWindows()) {
        return QSysInfo::machineHostName();
    }
    if (Device::isMacOS()) {
        return QSysInfo::currentCpuArchitecture();
    }
    if (Device::isLinux()) {
        // machineUniqueId may be empty; makeDeviceId then replaces the short id with random
        // characters.
        return QString::fromLatin1(QSysInfo::machineUniqueId());
    }
    return QString();
}

namespace {

// QSysInfo answers "unknown" when it finds no distribution (no os-release).
bool distributionKnown(const QString &productType) {
    return !productType.isEmpty() && productType != QLatin1String("unknown");
}

}  // namespace

// Without a known distribution Qt's pretty name is the kernel's ("Linux 6.1.0-18-amd64"), not a
// distribution's: both then read "Linux".
QString PlatformUtils::linuxDeviceName(const QString &productType, const QString &prettyProductName) {
    // With "debian" and "Debian GNU/Linux 12" the pretty name is kept; with "unknown", or an empty
    // pretty name, the result is "Linux".
    if (!distributionKnown(productType) || prettyProductName.isEmpty()) {
        return QStringLiteral("Linux");
    }
    return prettyProductName;
}

QString PlatformUtils::linuxDeviceMode(const QString &productType) {
    return distributionKnown(productType) ? productType : QStringLiteral("Linux");
}

// Sent as "brand" with a login.
QString PlatformUtils::getDeviceName() {
    if (Device::isLinux()) {
        return linuxDeviceName(QSysInfo::productType(), QSysInfo::prettyProductName());
    }
    if (Device::isWindows() || Device::isMacOS()) {
        return QSysInfo::machineHostName();
    }
    return getDeviceMode();
}

// Sent as "model" with a login.
QString PlatformUtils::getDeviceMode() {
    if (Device::isLinux()) {
        return linuxDeviceMode(QSysInfo::productType());
    }
    if (Device::isWindows()) {
        return QSysInfo::machineHostName();
    }
    if (Device::isMacOS()) {
        return QSysInfo::productType();
    }
    return getDevicePlatform();
}

QString PlatformUtils::makeDeviceId(const QString &platformName, const QString &platformId,
                                    const std::function<int(int bound)> &randomBelow) {
    QString id = platformId;
    // Ids under 8 characters, including an empty one, are replaced by 20 characters drawn from the
    // 62-character alphabet; randomBelow must answer from 0 to bound - 1.
    if (id.size() < 8) {
        id.clear();
        for (int i = 0; i < 20; ++i) {
            id.append(randomAlphabet.at(randomBelow(int(randomAlphabet.size()))));
        }
    }
    return platformName + QLatin1Char('-') + id;
}

QString PlatformUtils::getDeviceId() {
    const QString stored = StorageManager::getString(StorageKeys::deviceId);
    if (!stored.isEmpty()) {
        return stored;
    }
    // The lambda is passed in so that makeDeviceId can be driven by any source of numbers.
    const QString id = makeDeviceId(getDevicePlatform(), getUniqueId(), [](int bound) {
        return int(QRandomGenerator::securelySeeded().bounded(bound));
    });
    // Storing the id makes every later call return the same value until storage is cleared.
    StorageManager::putString(StorageKeys::deviceId, id);
    return id;
}
