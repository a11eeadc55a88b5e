#pragma once

#include <QString>

#include <functional>

// Package and device information.
class PlatformUtils {
public:
    static QString getDevicePlatform();
    static QString getAppVersion();
    static QString getAppBuildVersion();
    static QString getAppBundleId();
    // The stored device id; made once from the platform id and kept for ever.
    static QString getDeviceId();
    static QString getUniqueId();
    static QString getDeviceName();
    static QString getDeviceMode();
    // Linux's "brand" and "model" from what Qt reports (QSysInfo::productType(),
    // QSysInfo::prettyProductName()).
    static QString linuxDeviceName(const QString &productType, const QString &prettyProductName);
    static QString linuxDeviceMode(const QString &productType);

    // The device id rule: the platform id when it has 8 or more characters, else 20
    // random characters; prefixed by the platform name and "-".
    static QString makeDeviceId(const QString &platformName, const QString &platformId,
                                const std::function<int(int bound)> &randomBelow);
    static inline const QString randomAlphabet =
        QStringLiteral("012345qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM6789");
};
