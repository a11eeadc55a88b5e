/*
 * Fixes the platform name at compile time from Qt's OS macros. Each isX predicate compares against
 * that name, so every predicate is constant for a given build.
 */
#include "util/device.h"

#include <QSysInfo>

QString Device::platformName() {
#if defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    // Any platform not matched above, not only Linux, reports "linux".
    return QStringLiteral("linux");
#endif
}

bool Device::isWindows() { return platformName() == QLatin1String("windows"); }
bool Device::isLinux() { return platformName() == QLatin1String("linux"); }
bool Device::isMacOS() { return platformName() == QLatin1String("macos"); }
bool Device::isAndroid() { return platformName() == QLatin1String("android"); }
bool Device::isIOS() { return platformName() == QLatin1String("ios"); }
