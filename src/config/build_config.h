#pragma once

#include "config/flavor.h"
#include "config/host_settings.h"

#include <QString>

// The build configuration from which every server address is derived.
// One instance, buildConfig(); only start-up writes to it.
class BuildConfig {
public:
    const QString displayName = QStringLiteral("澄岚调解");
    const QString appName = QStringLiteral("rovoziZar");
    const QString desktopBuildNumber = QStringLiteral("3");
    Flavor flavor = Flavor::develop;
    HostSettings hosts;

    QString downloadUrl() const { return hosts.downloadUrl; }
    QString baseUrl() const;
    QString agreementRoot() const;
    QString userAgreementUrl() const;
    QString privacyAgreementUrl() const;
    QString socketUrl() const;

    static QString agreementRootOf(const QString &baseUrl);
    // Throws ConfigError for a base URL without scheme and host.
    static QString socketUrlOf(const QString &baseUrl);
    // Throws ConfigError, naming the address, unless it has a scheme and a host ("https://h/api").
    static void checkBaseUrl(const QString &baseUrl);
};

BuildConfig &buildConfig();
