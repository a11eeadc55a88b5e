/*
 * Replaces only productionBaseUrl, first from the environment and then from the command line, so
 * the option wins. Each address is checked before it is stored, so a rejected one throws
 * ConfigError and leaves the field as it was.
 */
#include "config/host_settings.h"

#include "config/build_config.h"

#include <QCommandLineParser>

void HostSettings::applyOverrides(const QStringList &arguments) {
    const QString fromEnvironment = qEnvironmentVariable(baseUrlEnvironment);
    // An unset or empty variable leaves the compiled-in default.
    if (!fromEnvironment.isEmpty()) {
        BuildConfig::checkBaseUrl(fromEnvironment);
        productionBaseUrl = fromEnvironment;
    }

    QCommandLineParser parser;
    const QCommandLineOption baseUrl(QString::fromLatin1(baseUrlOption),
                                     QStringLiteral("Base URL of the backend API."),
                                     QStringLiteral("url"));
    parser.addOption(baseUrl);
    parser.parse(arguments);  // unknown options belong to Qt or the platform; they are ignored
    if (parser.isSet(baseUrl)) {
        // An address that fails this check throws, and the environment's value, if any, stays.
        BuildConfig::checkBaseUrl(parser.value(baseUrl));
        productionBaseUrl = parser.value(baseUrl);
    }
}
