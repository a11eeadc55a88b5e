/*
 * Derives every server address from the current flavour's base URL in hosts. Agreement pages come
 * from that URL with its port swapped and "/api" removed. The socket address keeps the host and
 * path and changes the scheme. socketUrlOf() rejects an incomplete base URL with ConfigError
 * before deriving anything.
 */
#include "config/build_config.h"

#include "config/config_error.h"

BuildConfig &buildConfig() {
    // This single instance is built on first use.
    static BuildConfig instance;
    return instance;
}

QString BuildConfig::baseUrl() const {
    switch (flavor) {
    case Flavor::production:
        return hosts.productionBaseUrl;
    case Flavor::staging:
        return hosts.stagingBaseUrl;
    case Flavor::develop:
        return hosts.developBaseUrl;
    }
    // Reached only for a value outside the three enumerators.
    return hosts.productionBaseUrl;
}

QString BuildConfig::agreementRoot() const { return agreementRootOf(baseUrl()); }

QString BuildConfig::userAgreementUrl() const {
    return agreementRoot() + QStringLiteral("/staticResource/mediate/userAgreement.html");
}

QString BuildConfig::privacyAgreementUrl() const {
    return agreementRoot() + QStringLiteral("/staticResource/mediate/privacyAgreement.html");
}

QString BuildConfig::socketUrl() const { return socketUrlOf(baseUrl()); }

QString BuildConfig::agreementRootOf(const QString &baseUrl) {
    QString root = baseUrl;
    root.replace(QStringLiteral(":19443"), QStringLiteral(":8000"));
    root.remove(QStringLiteral("/api"));
    return root;
}

// The notice channel travels encrypted whenever the API does: an https base gives "wss".
QString BuildConfig::socketUrlOf(const QString &baseUrl) {
    checkBaseUrl(baseUrl);
    const qsizetype schemeEnd = baseUrl.indexOf(QStringLiteral("://"));
    // Only the text before "://" is compared, ignoring case, so "HTTPS" counts as secure too.
    const bool secure = baseUrl.left(schemeEnd).compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
    const QString scheme = secure ? QStringLiteral("wss") : QStringLiteral("ws");
    return scheme + baseUrl.mid(schemeEnd) + QStringLiteral("/web-socket/ws");
}

void BuildConfig::checkBaseUrl(const QString &baseUrl) {
    const qsizetype schemeEnd = baseUrl.indexOf(QStringLiteral("://"));
    if (schemeEnd <= 0 || schemeEnd + 3 >= baseUrl.size()) {
        throw ConfigError(QStringLiteral("The base URL \"%1\" is not a full address: give its scheme and host, "
                                         "for example https://mediate.chenglan.cn/api")
                              .arg(baseUrl));
    }
}
