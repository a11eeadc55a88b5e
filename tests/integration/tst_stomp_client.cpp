#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/api_client.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/wait_for.h"
#include "support/dev_server_process.h"
#include "support/test_storage.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// Quick timings for tests; one test keeps the real ones.
StompSettings quick() {
    StompSettings timing;
    timing.reconnectDelayMs = 300;
    timing.preConnectWaitMs = 20;
    return timing;
}

}  // namespace

class TestStompClient : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    std::unique_ptr<TestStorage> storage_;
    QList<SocketCmd> commands_;

    QJsonArray framesSeen() { return server_.call("GET", QStringLiteral("/dev/stomp-frames")).toArray(); }

    QJsonObject lastFrame(const QString &command) {
        const QJsonArray frames = framesSeen();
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
        StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile));
        KSocket::instance().init([this](SocketCmd command) { commands_ << command; }, timing);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(server_.start({QStringLiteral("--heartbeat-ms"), QStringLiteral("200")}));
        buildConfig().hosts.productionBaseUrl = server_.baseUrl();
        buildConfig().flavor = Flavor::production;
        storage_ = std::make_unique<TestStorage>();
    }

    void init() { commands_.clear(); }
    void cleanup() { KSocket::instance().deactivate(); }
    void cleanupTestCase() {
        KSocket::instance().deactivate();
        storage_.reset();
    }

    void identity() {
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
        QCOMPARE(connect.value(QStringLiteral("heart-beat")).toString(), QStringLiteral("5000,5000"));
        QVERIFY(connect.value(QStringLiteral("userId")).toString().startsWith(QStringLiteral("lawyerApp_u1001_")));
        QCOMPARE(connect.value(QStringLiteral("Authorization")).toString(), QStringLiteral("***"));
        const QJsonObject subscribe = lastFrame(QStringLiteral("SUBSCRIBE"));
        QCOMPARE(subscribe.value(QStringLiteral("id")).toString(), QStringLiteral("sub-0"));
        QCOMPARE(subscribe.value(QStringLiteral("destination")).toString(),
                 QStringLiteral("/user/exchange/stompUser/stompUserNotice"));

        server_.call("POST", QStringLiteral("/dev/notices?mobile=13800138000&command=1020202"));
        QTRY_COMPARE(commands_, QList<SocketCmd>{SocketCmd::joinOrgan});
    }

    void reconnectsAfterADropWithTheCounterBackAtZero() {
        connectSignedIn();
        QTRY_VERIFY(KSocket::instance().client()->isConnected());
        const int subscriptions = count(QStringLiteral("SUBSCRIBE"));
        server_.call("DELETE", QStringLiteral("/dev/sockets"));
        QTRY_COMPARE(count(QStringLiteral("SUBSCRIBE")), subscriptions + 1);
        QCOMPARE(lastFrame(QStringLiteral("SUBSCRIBE")).value(QStringLiteral("id")).toString(), QStringLiteral("sub-0"));
    }

    // Signing the same account in again through the API ends the earlier session, whose
    // connection is told "1010101".
    void signingInElsewhereSendsOffline() {
        connectSignedIn();
        QTRY_COMPARE(count(QStringLiteral("SUBSCRIBE")) > 0 && KSocket::instance().client()->isConnected(), true);
        ApiClient client(server_.baseUrl());
        UserService users(client);
        const ImageCodeInfo picture = TestAwait::waitFor(users.getImageVerificationCode());
        const QString codeId = TestAwait::waitFor(users.sendLoginSmsCode(DevServerProcess::demoMobile));
        TestAwait::waitFor(users.login(DevServerProcess::demoMobile, codeId, server_.lastSmsCode(DevServerProcess::demoMobile),
                                       picture.id, picture.imgCode, {{QStringLiteral("deviceId"), QStringLiteral("other")}}));
        QTRY_COMPARE(commands_, QList<SocketCmd>{SocketCmd::offline});
    }

    void deactivateStopsEveryRetry() {
        connectSignedIn();
        QTRY_VERIFY(KSocket::instance().client()->isConnected());
        const int connects = count(QStringLiteral("CONNECT"));
        KSocket::instance().deactivate();
        QTRY_COMPARE(count(QStringLiteral("DISCONNECT")) > 0, true);
        QVERIFY(lastFrame(QStringLiteral("DISCONNECT")).contains(QStringLiteral("receipt")));
        server_.call("DELETE", QStringLiteral("/dev/sockets"));
        QTest::qWait(900);
        QCOMPARE(count(QStringLiteral("CONNECT")), connects);
        QVERIFY(!KSocket::instance().client()->isActive());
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
                    socket->sendTextMessage(QString::fromUtf8(
                        StompFrame{"CONNECTED", {{"version", "1.2"}, {"heart-beat", "100,0"}}, {}}.encode()));
                }
            });
        });
        StompSettings settings = quick();
        settings.url = QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(silent.serverPort()));
        settings.incomingHeartBeatMs = 100;
        StompClient client(settings);
        int closed = 0;
        connect(&client, &StompClient::connectionClosed, this, [&closed] { ++closed; });
        QElapsedTimer clock;
        clock.start();
        client.activate();
        QTRY_VERIFY(client.isConnected());
        QTRY_COMPARE(closed, 1);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(connections, 2);
        client.deactivate();
        qDeleteAll(sockets);
    }

    void malformedNoticeChangesNothing() {
        connectSignedIn();
        QVERIFY(!KSocket::instance().handleNotice("not json"));
        QVERIFY(!KSocket::instance().handleNotice("{\"title\":\"x\"}"));
        QVERIFY(!KSocket::instance().handleNotice("{\"command\":103}"));
        QVERIFY(commands_.isEmpty());
        QVERIFY(KSocket::instance().handleNotice("{\"command\":\"103\"}"));
        QCOMPARE(commands_, QList<SocketCmd>{SocketCmd::unknown});
    }

    // The real timing: a new attempt 5 s after the server dropped the connection.
    void realReconnectDelay() {
        connectSignedIn(StompSettings());
        QTRY_VERIFY_WITH_TIMEOUT(KSocket::instance().client()->isConnected(), 3000);
        const int connects = count(QStringLiteral("CONNECT"));
        QElapsedTimer clock;
        server_.call("DELETE", QStringLiteral("/dev/sockets"));
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(count(QStringLiteral("CONNECT")) > connects, 8000);
        QVERIFY2(clock.elapsed() >= 4800, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestStompClient)
#include "tst_stomp_client.moc"
