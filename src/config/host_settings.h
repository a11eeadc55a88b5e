#pragma once

#include <QString>
#include <QStringList>

// The concrete backend hosts. Compiled-in defaults that a command-line option
// ("--api-base-url") or the environment ("CHENGLAN_API_BASE_URL") can replace
// for the production flavour, which is the one the application runs.
struct HostSettings {
    QString productionBaseUrl = QStringLiteral("https://mediate.chenglan.cn/api");
    QString stagingBaseUrl = QStringLiteral("http://staging.mediate.chenglan.cn:8080/api");
    QString developBaseUrl = QStringLiteral("http://dev.mediate.chenglan.cn:8080/api");
    QString downloadUrl = QStringLiteral("https://mediate.chenglan.cn/download");

    static constexpr const char *baseUrlOption = "api-base-url";
    static constexpr const char *baseUrlEnvironment = "CHENGLAN_API_BASE_URL";

    // Applies the environment, then the command line (which wins). Throws ConfigError for an
    // address without scheme and host, before anything is derived from it.
    void applyOverrides(const QStringList &arguments);
};
