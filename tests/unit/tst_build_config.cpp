/*
 * Unit tests for build configuration and two small shared services. They cover how the agreement
 * page root and the notice socket address are derived from the API base address, and how an
 * address without scheme or host is refused. They also check that the flavor picks one of the
 * configured hosts and that environment and command-line overrides replace the production host.
 * The event bus's dispatch rules and the ten-shade primary colour swatch are tested as well.
 */
#include "config/build_config.h"
#include "config/config_error.h"
#include "manager/event_bus.h"
#include "view_model/theme_model.h"

#include <QTest>

class TestBuildConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // agreementRootOf removes every "/api" segment and turns port 19443 into 8000, so a base
    // ending in ":19443/api" gives a root ending in ":8000". An address with neither comes back
    // unchanged.
    void agreementRoot_data() {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("root");
        QTest::newRow("production: scheme and host") << "https://mediate.chenglan.cn/api" << "https://mediate.chenglan.cn";
        QTest::newRow("port 19443 becomes 8000") << "https://h.cn:19443/api" << "https://h.cn:8000";
        QTest::newRow("neither /api nor :19443") << "http://10.0.0.2:8080" << "http://10.0.0.2:8080";
        QTest::newRow("every /api removed") << "http://h/api/x/api" << "http://h/x";
    }
    void agreementRoot() {
        QFETCH(QString, baseUrl);
        QFETCH(QString, root);
        QCOMPARE(BuildConfig::agreementRootOf(baseUrl), root);
    }

    // The agreement pages are the root of the production base address plus a fixed static path, so
    // the port rewrite and the /api removal apply here too.
    void agreementPages() {
        BuildConfig config;
        config.flavor = Flavor::production;
        config.hosts.productionBaseUrl = QStringLiteral("https://h.cn:19443/api");
        QCOMPARE(config.userAgreementUrl(), QStringLiteral("https://h.cn:8000/staticResource/mediate/userAgreement.html"));
        QCOMPARE(config.privacyAgreementUrl(),
                 QStringLiteral("https://h.cn:8000/staticResource/mediate/privacyAgreement.html"));
    }

    // The notice channel is encrypted whenever the API is.
    void socketUrl_data() {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("socketUrl");
        QTest::newRow("https gives wss") << "https://h.cn/api" << "wss://h.cn/api/web-socket/ws";
        QTest::newRow("http gives ws") << "http://127.0.0.1:4000/api" << "ws://127.0.0.1:4000/api/web-socket/ws";
    }
    // The socket path is appended to the whole base address. It keeps /api and any port, unlike
    // the agreement root.
    void socketUrl() {
        QFETCH(QString, baseUrl);
        QFETCH(QString, socketUrl);
        QCOMPARE(BuildConfig::socketUrlOf(baseUrl), socketUrl);
    }

    // Without a scheme there is nothing to derive the socket's scheme from: the address is refused
    // with a message naming it, both where it is derived and where it is configured.
    void baseUrlWithoutSchemeIsRefused_data() {
        QTest::addColumn<QString>("baseUrl");
        QTest::newRow("host and path") << "mediate.chenglan.cn/api";
        QTest::newRow("host and port") << "127.0.0.1:8080/api";
        QTest::newRow("scheme without host") << "https:/mediate.chenglan.cn/api";
    }
    // The same address is tried in two places. socketUrlOf must throw ConfigError, and
    // applyOverrides must throw with the address in its message. The last comparison with a fresh
    // HostSettings shows that a refused override leaves the production address at its default. The
    // single slash in "https:/" leaves the address without a host.
    void baseUrlWithoutSchemeIsRefused() {
        QFETCH(QString, baseUrl);
        QVERIFY_THROWS_EXCEPTION(ConfigError, BuildConfig::socketUrlOf(baseUrl));
        HostSettings hosts;
        try {
            hosts.applyOverrides({QStringLiteral("app"), QStringLiteral("--api-base-url"), baseUrl});
            // Reached only if applyOverrides returns normally, which counts as a failure.
            QFAIL("the address was accepted");
        } catch (const ConfigError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(baseUrl), error.what());
        }
        QCOMPARE(hosts.productionBaseUrl, HostSettings().productionBaseUrl);
    }

    // A default BuildConfig uses the develop flavor. Staging and production are checked only by
    // scheme, plus port and path suffix for staging, so the host values can change without
    // breaking this test.
    void baseUrlFollowsFlavor() {
        BuildConfig config;
        QCOMPARE(config.flavor, Flavor::develop);
        QCOMPARE(config.baseUrl(), config.hosts.developBaseUrl);
        config.flavor = Flavor::staging;
        QVERIFY(config.baseUrl().startsWith(QStringLiteral("http://")));
        QVERIFY(config.baseUrl().endsWith(QStringLiteral(":8080/api")));
        config.flavor = Flavor::production;
        QVERIFY(config.baseUrl().startsWith(QStringLiteral("https://")));
    }

    // The environment variable alone replaces the production address. A --api-base-url argument
    // given while it is still set wins over it. The first list element is the program name. The
    // variable is cleared at the end so later slots see the defaults.
    void hostOverrides() {
        HostSettings hosts;
        qputenv(HostSettings::baseUrlEnvironment, "http://from-env/api");
        hosts.applyOverrides({QStringLiteral("app")});
        QCOMPARE(hosts.productionBaseUrl, QStringLiteral("http://from-env/api"));
        hosts.applyOverrides({QStringLiteral("app"), QStringLiteral("--api-base-url"), QStringLiteral("http://cli/api")});
        QCOMPARE(hosts.productionBaseUrl, QStringLiteral("http://cli/api"));
        qunsetenv(HostSettings::baseUrlEnvironment);
    }

    // A second listener added under the same name replaces the first, so "first" is never
    // recorded. commit passes an optional argument that is empty when none is given. Committing a
    // name with no listener records nothing.
    void eventBusKeepsTheLastListener() {
        EventBus &bus = EventBus::instance();
        QStringList calls;
        bus.addListener(QStringLiteral("test"), [&](const std::optional<QString> &) { calls << QStringLiteral("first"); });
        bus.addListener(QStringLiteral("test"), [&](const std::optional<QString> &argument) {
            calls << argument.value_or(QStringLiteral("none"));
        });
        bus.commit(QStringLiteral("test"), QStringLiteral("账号已在其他设备登录"));
        bus.commit(QStringLiteral("test"));
        bus.commit(QStringLiteral("nobody listens"));
        QCOMPARE(calls, (QStringList{QStringLiteral("账号已在其他设备登录"), QStringLiteral("none")}));
    }

    void swatch_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("color");
        QTest::newRow("50: lightest") << 50 << quint32(0xFFFA8282);
        QTest::newRow("500: the brand colour") << 500 << quint32(0xFFF51B1B);
        QTest::newRow("900: darkest") << 900 << quint32(0xFF931010);
    }
    // The swatch holds exactly ten shades keyed by weight. 50 and 900 give the lightest and
    // darkest shades, and 500 the brand colour.
    void swatch() {
        QFETCH(int, key);
        QFETCH(quint32, color);
        const auto swatch = ThemeModel::primarySwatch();
        QCOMPARE(swatch.size(), size_t(10));
        QCOMPARE(swatch.at(key), color);
    }
};

QTEST_GUILESS_MAIN(TestBuildConfig)
#include "tst_build_config.moc"
