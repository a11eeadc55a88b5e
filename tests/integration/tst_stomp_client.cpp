/*
 * Integration tests for the STOMP-over-WebSocket client and its KSocket singleton: the connect and
 * subscribe frames, notice handling, reconnection after drops and failed handshakes, stopping on
 * deactivate, and heartbeat loss. The development server runs with a 200 ms heartbeat and records
 * every STOMP frame and HTTP request; helper methods filter those records by direction, command
 * and headers. Most tests start the singleton through connectSignedIn with quick retry timings,
 * collecting the commands it delivers in commands_. cleanup deactivates it before the fixture
 * resets, so no retry outlives its test. LogCapture and AttemptLog observe the client from
 * outside, through the Qt message handler and the client's hook functions.
 */
#include "config/build_config.h"
#include "model/storage/sp_helper.h"
#include "net/api/api_client.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace {

const QString socketPath = QStringLiteral("/web-socket/ws");

// Quick timings for tests; one test keeps the real ones.
StompSettings quick() {
    // A 300 ms reconnect delay and a 20 ms wait before connecting keep the retry tests short;
    // every other setting stays at its default.
    StompSettings timing;
    timing.reconnectDelayMs = 300;
    timing.preConnectWaitMs = 20;
    return timing;
}

// A loopback port where nothing listens: connections to it are refused.
quint16 refusingPort() {
    // Binds an ephemeral loopback port and closes it again when the server object is destroyed on
    // return, leaving a port nothing listens on.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The debug lines written while it lives (passed on as well).
class LogCapture {
public:
    LogCapture() {
        lines_.clear();
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    qsizetype count(const QString &prefix) const {
        return std::count_if(lines_.begin(), lines_.end(),
                             [&](const QString &line) { return line.startsWith(prefix); });
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        lines_ << message;
        if (previous_) {
            previous_(type, context, message);
        }
    }

    static inline QStringList lines_;
    static inline QtMessageHandler previous_ = nullptr;
};

// Each connection attempt of a client and the errors reported during it.
struct AttemptLog {
    QList<int> errorsPerAttempt;

    void watch(StompClient &client) {
        client.beforeConnect = [this] { errorsPerAttempt << 0; };
        client.onWebSocketError = [this](const QString &) {
            if (!errorsPerAttempt.isEmpty()) {
                ++errorsPerAttempt.last();
            }
        };
    }
    // The attempts that have ended: every one but the newest.
    QList<int> finished() const { return errorsPerAttempt.mid(0, errorsPerAttempt.size() - 1); }
};

}  // namespace

class TestStompClient : public QObject {
    Q_OBJECT

private:
    // The 200 ms server heartbeat lets heartbeat handling show up within the QTRY timeouts.
    DevServerFixture fixture_{QStringList{QStringLiteral("--heartbeat-ms"), QStringLiteral("200")}};
    QList<SocketCmd> commands_;

    DevServerProcess &server() { return fixture_.server(); }

    // The frames clients sent.
    QJsonArray framesSeen() {
        // Keeps only frames the server received, that is frames sent by clients.
        QJsonArray received;
        for (const QJsonValue &frame : server().stompFrames()) {
            if (frame.toObject().value(QStringLiteral("direction")).toString() == QLatin1String("received")) {
                received.append(frame);
            }
        }
        return received;
    }

    int connectsFrom(const QString &userId) {
        int total = 0;
        for (const QJsonValue &frame : framesSeen()) {
            const QJsonObject object = frame.toObject();
            // A bool adds 0 or 1, so this counts CONNECT frames whose userId header equals the
            // given identity.
            total += object.value(QStringLiteral("command")).toString() == QLatin1String("CONNECT") &&
                     object.value(QStringLiteral("headers")).toObject().value(QStringLiteral("userId")).toString() ==
                         userId;
        }
        return total;
    }

    int requestsTo(const QString &path) {
        int total = 0;
        for (const QJsonValue &request : server().requests()) {
            total += request.toObject().value(QStringLiteral("path")).toString() == path;
        }
        return total;
    }

    StompSettings quickTo(const QString &url) {
        StompSettings settings = quick();
        settings.url = QUrl(url);
        return settings;
    }

    QJsonObject lastFrame(const QString &command) {
        const QJsonArray frames = framesSeen();
        // Scans from the newest frame backwards. It returns the headers of the last frame with
        // that command, or an empty object if there is none.
        for (qsizetype i = frames.size() - 1; i >= 0; --i) {
            if (frames[i].toObject().value(QStringLiteral("command")).toString() == command) {
                return frames[i].toObject().value(QStringLiteral("headers")).toObject();
            }
        }
        return QJsonObject();
    }

    int count(const QString &command) {
        int total = 0;
        for (const QJsonValue &frame : framesSeen()) {
            total += frame.toObject().value(QStringLiteral("command")).toString() == command;
        }
        return total;
    }

    void connectSignedIn(StompSettings timing = quick()) {
        fixture_.signIn();
        // Signs in first so the identity and token are available when KSocket builds its connect
        // headers; delivered commands are appended to commands_.
        KSocket::instance().init([this](SocketCmd command) { commands_ << command; }, timing);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        commands_.clear();
        fixture_.init();
    }

    void cleanup() {
        // Deactivating before the fixture resets stops any pending reconnect from reaching the
        // next test's server.
        KSocket::instance().deactivate();
        QVERIFY(fixture_.cleanup());
    }

    void identity() {
        // The identity joins a prefix, the user id and the device id with underscores, so an empty
        // user gives two underscores in a row. Only the two listed command codes map to known
        // commands.
        QCOMPARE(KSocket::identity(QStringLiteral("u1"), QStringLiteral("linux-abc")), QStringLiteral("lawyerApp_u1_linux-abc"));
        QCOMPARE(KSocket::identity(QString(), QStringLiteral("linux-abc")), QStringLiteral("lawyerApp__linux-abc"));
        QCOMPARE(covertSocketCmd(QStringLiteral("1020202")), SocketCmd::joinOrgan);
        QCOMPARE(covertSocketCmd(QStringLiteral("1010101")), SocketCmd::offline);
        QCOMPARE(covertSocketCmd(QStringLiteral("103")), SocketCmd::unknown);
    }

    void connectsSubscribesAndReceives() {
        connectSignedIn();
        QTRY_COMPARE(count(QStringLiteral("SUBSCRIBE")) > 0, true);
        const QJsonObject connect = lastFrame(QStringLiteral("CONNECT"));
        QCOMPARE(connect.value(QStringLiteral("accept-version")).toString(), QStringLiteral("1.0,1.1,1.2"));
        // The client offers STOMP 1.0 to 1.2 and 5000 ms heartbeats both ways; the userId header
        // carries the identity of the signed-in demo person.
        QCOMPARE(connect.value(QStringLiteral("heart-beat")).toString(), QStringLiteral("5000,5000"));
        QVERIFY(connect.value(QStringLiteral("userId"))
                    .toString()
                    .startsWith(QStringLiteral("lawyerApp_") + DemoPeople::linId + QLatin1Char('_')));
        QCOMPARE(connect.value(QStringLiteral("Authorization")).toString(), QStringLiteral("***"));
        const QJsonObject subscribe = lastFrame(QStringLiteral("SUBSCRIBE"));
        // The first subscription of a connection gets id "sub-0".
        QCOMPARE(subscribe.value(QStringLiteral("id")).toString(), QStringLiteral("sub-0"));
        QCOMPARE(subscribe.value(QStringLiteral("destination")).toString(),
                 QStringLiteral("/user/exchange/stompUser/stompUserNotice"));

        server().call("POST", QStringLiteral("/dev/notices?mobile=") + DemoPeople::linMobile +
                                  QStringLiteral("&command=1020202"));
        // A notice pushed by the development server reaches the callback as exactly one command.
        QTRY_COMPARE(commands_, QList<SocketCmd>{SocketCmd::joinOrgan});
    }

    void reconnectsAfterADropWithTheCounterBackAtZero() {
        connectSignedIn();
        QTRY_VERIFY(KSocket::instance().client()->isConnected());
        const int subscriptions = count(QStringLiteral("SUBSCRIBE"));
        // The server drops every socket. The reconnect must subscribe once more, and its
        // subscription id counter starts again at 0.
        server().call("DELETE", QStringLiteral("/dev/sockets"));
        QTRY_COMPARE(count(QStringLiteral("SUBSCRIBE")), subscriptions + 1);
        QCOMPARE(lastFrame(QStringLiteral("SUBSCRIBE")).value(QStringLiteral("id")).toString(), QStringLiteral("sub-0"));
    }

    // Signing the same account in again through the API ends the earlier session, whose
    // connection is told "1010101".
    void signingInElsewhereSendsOffline() {
        connectSignedIn();
        QTRY_COMPARE(count(QStringLiteral("SUBSCRIBE")) > 0 && KSocket::instance().client()->isConnected(), true);
        ApiClient client(fixture_.baseUrl());
        UserService users(client);
        const ImageCodeInfo picture = TestAwait::waitFor(users.getImageVerificationCode());
        const QString codeId = TestAwait::waitFor(users.sendLoginSmsCode(DevServerProcess::demoMobile));
        // A login from a second client with another device id ends the session that the socket
        // belongs to.
        TestAwait::waitFor(users.login(DevServerProcess::demoMobile, codeId,
                                       server().lastSmsCode(DevServerProcess::demoMobile), picture.id, picture.imgCode,
                                       {{QStringLiteral("deviceId"), QStringLiteral("other")}}));
        QTRY_COMPARE(commands_, QList<SocketCmd>{SocketCmd::offline});
    }

    // A probe client with the same delays is dropped after the deactivated one closed: once the
    // probe is back, a retry of the deactivated client would have been made too.
    void deactivateStopsEveryRetry() {
        connectSignedIn();
        QTRY_VERIFY(KSocket::instance().client()->isConnected());
        StompSettings probeSettings = quickTo(buildConfig().socketUrl());
        const QString probeId = KSocket::identity(SpHelper::getUserId(), QStringLiteral("probe"));
        // The probe uses its own identity, so its CONNECT frames can be told apart from the
        // singleton's.
        probeSettings.connectHeaders = {{"userId", probeId.toUtf8()},
                                        {"Authorization", SpHelper::getUserToken().toUtf8()}};
        StompClient probe(probeSettings);
        probe.activate();
        QTRY_VERIFY(probe.isConnected());
        // From here on only frames sent after the records were cleared are counted.
        server().clearRecords();

        KSocket::instance().deactivate();
        QVERIFY(server().waitForStompFrame(QStringLiteral("DISCONNECT")));
        // The disconnect asks for a receipt.
        QVERIFY(lastFrame(QStringLiteral("DISCONNECT")).contains(QStringLiteral("receipt")));
        QTRY_VERIFY(!KSocket::instance().client()->isConnected());
        server().call("DELETE", QStringLiteral("/dev/sockets"));
        // After the drop, exactly one CONNECT is recorded and it comes from the probe. Since the
        // probe used the same delays, a retry of the deactivated client would have shown up by
        // now.
        QTRY_COMPARE(connectsFrom(probeId), 1);
        QCOMPARE(count(QStringLiteral("CONNECT")), 1);
        QVERIFY(!KSocket::instance().client()->isActive());
        probe.deactivate();
    }

    // However an attempt fails, its error is reported once and the next attempt follows: a refused
    // connection (Qt says "disconnected" before the error), an HTTP error on the upgrade that keeps
    // the connection open (no "disconnected" at all), and one that closes it (two errors).
    void failedAttemptsAreReportedOnceAndRetried_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("fault");
        // An empty path means the refused-port case and an empty fault means no fault is set; the
        // wrong path fails without any fault.
        QTest::newRow("refused connection") << QString() << QJsonObject();
        QTest::newRow("wrong socket path") << QStringLiteral("/web-socket/nowhere") << QJsonObject();
        QTest::newRow("503, connection closed") << socketPath << QJsonObject{{QStringLiteral("status"), 503}};
        QTest::newRow("503, connection kept open")
            << socketPath << QJsonObject{{QStringLiteral("status"), 503}, {QStringLiteral("keepOpen"), true}};
    }
    void failedAttemptsAreReportedOnceAndRetried() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, fault);
        if (!fault.isEmpty()) {
            server().setFault(path, fault);
        }
        // The refused case uses a closed loopback port with the socket path; the other rows use
        // the fixture's base URL. Either way the scheme is switched to ws.
        QUrl url(path.isEmpty() ? QStringLiteral("http://127.0.0.1:%1/api%2").arg(refusingPort()).arg(socketPath)
                                : fixture_.baseUrl() + path);
        url.setScheme(QStringLiteral("ws"));
        StompClient client(quickTo(url.toString()));
        AttemptLog attempts;
        attempts.watch(client);
        client.activate();
        // At least two attempts must have ended, so a retry followed the first failure.
        QTRY_VERIFY_WITH_TIMEOUT(attempts.finished().size() >= 2, 10000);
        // Each ended attempt reported exactly one error: a list of n ones.
        QCOMPARE(attempts.finished(), QList<int>(attempts.finished().size(), 1));
        if (!path.isEmpty()) {
            // For the rows that reach the server, each attempt is a separate upgrade request.
            QVERIFY(requestsTo(path) >= 2);
        }
        QVERIFY(!client.isConnected());
        client.deactivate();
    }

    // After the rejections the upgrade is accepted again (a backend back after a restart).
    void connectsOnceTheHandshakeIsAcceptedAgain() {
        // Two rejected upgrades with the connection kept open: the third request, 3 in total, is
        // accepted, after two logged errors and one success line.
        server().setFault(socketPath, {{QStringLiteral("status"), 503}, {QStringLiteral("keepOpen"), true}}, 2);
        LogCapture log;
        connectSignedIn();
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));
        QTRY_VERIFY(KSocket::instance().client()->isConnected());
        QCOMPARE(requestsTo(socketPath), 3);
        QCOMPARE(log.count(QStringLiteral("KSocket onWebSocketError:")), 2);
        QCOMPARE(log.count(QStringLiteral("KSocket connect success")), 1);
    }

    // The log line of a failed attempt appears for a refused connection too.
    void refusedConnectionIsLogged() {
        const QString baseUrl = buildConfig().hosts.productionBaseUrl;
        // The socket URL is derived from the production base URL, so it is pointed at a refused
        // port for init and restored right after. The attempts still fail, so the client keeps the
        // address it got at init.
        buildConfig().hosts.productionBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(refusingPort());
        LogCapture log;
        connectSignedIn();
        buildConfig().hosts.productionBaseUrl = baseUrl;
        QTRY_VERIFY(log.count(QStringLiteral("KSocket connecting...")) >= 2);
        QVERIFY(log.count(QStringLiteral("KSocket onWebSocketError:")) >= 1);
        // An attempt never logs more than one error; a refused connection still logs at least one.
        QVERIFY(log.count(QStringLiteral("KSocket onWebSocketError:")) <=
                log.count(QStringLiteral("KSocket connecting...")));
    }

    // A server that answers CONNECTED and then says nothing is given up and called again.
    void silentServerIsDeclaredDead() {
        QWebSocketServer silent(QStringLiteral("silent"), QWebSocketServer::NonSecureMode);
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        int connections = 0;
        QList<QWebSocket *> sockets;
        connect(&silent, &QWebSocketServer::newConnection, this, [&] {
            QWebSocket *socket = silent.nextPendingConnection();
            sockets << socket;
            ++connections;
            connect(socket, &QWebSocket::textMessageReceived, socket, [socket](const QString &text) {
                if (text.startsWith(QStringLiteral("CONNECT"))) {
                    // Answers CONNECTED with a heart-beat header and then never sends anything
                    // else.
                    socket->sendTextMessage(QString::fromUtf8(
                        StompFrame{"CONNECTED", {{"version", "1.2"}, {"heart-beat", "100,0"}}, {}}.encode()));
                }
            });
        });
        StompSettings settings = quick();
        settings.url = QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(silent.serverPort()));
        // The client expects a server heartbeat every 100 ms, and none arrives.
        settings.incomingHeartBeatMs = 100;
        StompClient client(settings);
        int closed = 0;
        connect(&client, &StompClient::connectionClosed, this, [&closed] { ++closed; });
        QElapsedTimer clock;
        clock.start();
        client.activate();
        QTRY_VERIFY(client.isConnected());
        QTRY_COMPARE(closed, 1);
        // The silent connection is closed well under 1.5 s, then a second connection shows the
        // client tried again.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(connections, 2);
        client.deactivate();
        qDeleteAll(sockets);
    }

    void malformedNoticeChangesNothing() {
        connectSignedIn();
        // Non-JSON text, a missing command and a numeric command are all rejected without a
        // callback.
        QVERIFY(!KSocket::instance().handleNotice("not json"));
        QVERIFY(!KSocket::instance().handleNotice("{\"title\":\"x\"}"));
        QVERIFY(!KSocket::instance().handleNotice("{\"command\":103}"));
        QVERIFY(commands_.isEmpty());
        // Only a command given as a string is accepted; an unknown code is still delivered as
        // unknown.
        QVERIFY(KSocket::instance().handleNotice("{\"command\":\"103\"}"));
        QCOMPARE(commands_, QList<SocketCmd>{SocketCmd::unknown});
    }

    // The real timing: a new attempt 5 s after the server dropped the connection.
    void realReconnectDelay() {
        // Default settings, so the real reconnect delay applies.
        connectSignedIn(StompSettings());
        QTRY_VERIFY_WITH_TIMEOUT(KSocket::instance().client()->isConnected(), 3000);
        const int connects = count(QStringLiteral("CONNECT"));
        QElapsedTimer clock;
        server().call("DELETE", QStringLiteral("/dev/sockets"));
        // The clock starts after the drop request returns, so 4800 ms allows for the drop having
        // happened slightly earlier; the 8 s timeout leaves room past the 5 s delay.
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(count(QStringLiteral("CONNECT")) > connects, 8000);
        QVERIFY2(clock.elapsed() >= 4800, qPrintable(QString::number(clock.elapsed())));
    }
};

// The GUI-less main uses a core application, enough for sockets and timers.
QTEST_GUILESS_MAIN(TestStompClient)
#include "tst_stomp_client.moc"
