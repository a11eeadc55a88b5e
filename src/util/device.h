#pragma once

#include <QString>

// Which platform the application runs on. Platform differences go through here.
class Device {
public:
    static bool isWindows();
    static bool isLinux();
    static bool isMacOS();
    static bool isAndroid();
    static bool isIOS();
    static bool isDesktop() { return isWindows() || isLinux() || isMacOS(); }
    static bool isMobile() { return isAndroid() || isIOS(); }
    // "windows", "android", "ios", "linux" or "macos".
    static QString platformName();
};
