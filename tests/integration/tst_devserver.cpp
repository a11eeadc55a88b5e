/*
 * Integration tests that drive a running development server over HTTP, raw TCP and a STOMP session
 * on a WebSocket. They check the login-code rules, paging of notices, the socket endpoint's
 * handshake and STOMP replies, version announcements, the server's records of requests and frames,
 * and injected failure statuses. Every slot works against the server held by DevServerFixture:
 * initTestCase must succeed first, and init and cleanup run around each test function. StompPeer
 * wraps a QWebSocket and keeps each decoded frame so a test can wait for a command. The helper
 * methods of TestDevServer build URLs from the fixture's base URL and send every request through
 * the DevServerProcess.
 */
#include "config/build_config.h"
#include "net/socket/stomp_decoder.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include <optional>

// Lets std::optional<QByteArray> serve as a QTest data column, which versionNegotiation_data needs
// to tell "no accept-version header" apart from a header with some value.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

const QString loginPath = QStringLiteral("/user-service/employeeAppI/peopleMediateLoginWithCode");
const QString noticePagePath = QStringLiteral("/msg-service/msgRecord/findPage");
const QString versionPath = QStringLiteral("/version-service/version/checkVersion");
const QString socketPath = QStringLiteral("/web-socket/ws");
// The login endpoint's message for a rejected picture code; messageOf returns it, and loginCodes
// compares it with each answer.
const QString pictureError = QStringLiteral("图形验证码错误或已过期");
// The login endpoint's message for a rejected SMS code; like pictureError, it is compared with
// what messageOf returns.
const QString smsError = QStringLiteral("短信验证码错误或已过期");
// Destination of the SUBSCRIBE frames in receipts and stompFramesAreRecorded; it only has to be a
// queue the server accepts.
const QByteArray noticeQueue = "/user/exchange/stompUser/stompUserNotice";

// A STOMP client as simple as a browser's: frames out, every frame in kept in order.
class StompPeer : public QObject {
public:
    // Each text message goes through the one decoder, and whatever complete frames it answers are
    // appended, so frames holds every frame in the order the server sent it.
    StompPeer() {
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { frames += decoder.feed(text.toUtf8()).frames; });
    }

    // Offers the given subprotocols in the handshake, where an empty list offers none, and waits
    // up to 10 s for ConnectedState; false means the socket did not connect in time.
    bool open(const QUrl &url, const QStringList &subprotocols = {}) {
        QWebSocketHandshakeOptions options;
        options.setSubprotocols(subprotocols);
        socket.open(QNetworkRequest(url), options);
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000);
    }

    // The encoded frame is sent as a WebSocket text message, matching the decoder, which receives
    // text messages too.
    void send(const StompFrame &frame) { socket.sendTextMessage(QString::fromUtf8(frame.encode())); }

    // The first frame with this command that arrived (waiting for it if need be).
    std::optional<StompFrame> waitFor(const QByteArray &command) {
        // Each poll scans frames from the start, so a frame that arrived before the call still
        // counts, and the earliest match wins; after 10 s with no match the result is empty, and
        // the unused flag is not needed because found carries the outcome.
        std::optional<StompFrame> found;
        [[maybe_unused]] const bool arrived = QTest::qWaitFor([&] {
            for (const StompFrame &frame : frames) {
                if (frame.command == command) {
                    found = frame;
                    return true;
                }
            }
            return false;
        }, 10000);
        return found;
    }

    // Public so that tests can read the connection state and subprotocol directly, and can also
    // send raw text that skips StompFrame::encode.
    QWebSocket socket;
    StompDecoder decoder;
    QList<StompFrame> frames;
};

// Builds the CONNECT frame a client sends: by default it accepts all three STOMP versions, and
// std::nullopt leaves the accept-version header out. Heart-beats are off ("0,0"), the token goes
// in Authorization, and userId is the demo user's id with a fixed prefix and suffix.
StompFrame connectFrame(const QString &token, const std::optional<QByteArray> &acceptVersion = "1.0,1.1,1.2") {
    StompFrame frame{"CONNECT", {}, {}};
    if (acceptVersion) {
        frame.add("accept-version", *acceptVersion);
    }
    return frame.add("heart-beat", "0,0")
        .add("Authorization", token.toUtf8())
        .add("userId", (QStringLiteral("lawyerApp_") + DemoPeople::linId + QStringLiteral("_test")).toUtf8());
}

// Turns a reply into a short answer: "ok" when the envelope code is 200, otherwise its msg. When
// msg is missing or not a string it gives "HTTP <status>", so a 502 with no JSON body reads "HTTP
// 502", since a missing code reads as 0.
QString messageOf(const DevServerProcess::Reply &reply) {
    const QJsonObject envelope = reply.envelope();
    if (envelope.value(QStringLiteral("code")).toInt() == 200) {
        return QStringLiteral("ok");
    }
    return envelope.value(QStringLiteral("msg")).toString(QStringLiteral("HTTP %1").arg(reply.status));
}

// Reads one HTTP response head and its body of Content-Length bytes; empty when it did not come whole.
QByteArray readResponse(QTcpSocket &socket) {
    QByteArray bytes;
    const bool whole = QTest::qWaitFor([&] {
        bytes += socket.readAll();
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return false;
        }
        const QByteArray head = bytes.left(headEnd).toLower();
        const qsizetype lengthAt = head.indexOf("content-length:");
        const qsizetype length = lengthAt < 0 ? 0 : head.mid(lengthAt + 15).split('\r').first().trimmed().toLongLong();
        return bytes.size() >= headEnd + 4 + length;
    }, 10000);
    return whole ? bytes : QByteArray();
}

}  // namespace

// Exercises the server's general endpoints; each private slot is one QTest function, and a
// function with a _data twin runs once for each of its rows.
class TestDevServer : public QObject {
    Q_OBJECT

private:
    // Owns the server process; server(), apiUrl() and socketUrl() all resolve through it.
    DevServerFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    QUrl apiUrl(const QString &path) const { return QUrl(fixture_.baseUrl() + path); }
    // The WebSocket URL comes from BuildConfig::socketUrlOf, so the test connects where the client
    // itself would, rather than joining socketPath by hand.
    QUrl socketUrl() const { return QUrl(BuildConfig::socketUrlOf(fixture_.baseUrl())); }

    // Sends the body as compact JSON, where the default empty object becomes "{}", with query
    // items on the URL; the Authorization header is always passed, with an empty value when no
    // token is given.
    DevServerProcess::Reply post(const QString &path, const QUrlQuery &query, const QJsonObject &body = {},
                                 const QByteArray &token = {}) {
        QUrl url = apiUrl(path);
        url.setQuery(query);
        return server().send("POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact),
                             {{"Authorization", token}});
    }

    // A picture code: {id, code}.
    QPair<QString, QString> newPicture() {
        const QJsonObject picture = post(QStringLiteral("/user-service/employeeAppI/getImgCode"), {})
                                        .envelope().value(QStringLiteral("data")).toObject();
        return {picture.value(QStringLiteral("id")).toString(), picture.value(QStringLiteral("imgCode")).toString()};
    }

    // An SMS code for the demo mobile: {id, code}.
    QPair<QString, QString> newSmsCode() {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("mobile"), DevServerProcess::demoMobile);
        query.addQueryItem(QStringLiteral("flag"), QStringLiteral("login"));
        const QJsonObject data = post(QStringLiteral("/user-service/employeeAppI/getVCode"), query)
                                     .envelope().value(QStringLiteral("data")).toObject();
        return {data.value(QStringLiteral("id")).toString(), server().lastSmsCode(DevServerProcess::demoMobile)};
    }

    // The ids come from the pairs while the texts are passed apart, so a test can send a real code
    // id with wrong text. The answer goes through messageOf, so it is "ok" or the server's
    // message.
    QString login(const QPair<QString, QString> &picture, const QString &pictureText,
                  const QPair<QString, QString> &sms, const QString &smsText) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("mobile"), DevServerProcess::demoMobile);
        query.addQueryItem(QStringLiteral("codeId"), sms.first);
        query.addQueryItem(QStringLiteral("code"), smsText);
        query.addQueryItem(QStringLiteral("imgCodeId"), picture.first);
        query.addQueryItem(QStringLiteral("imgCode"), pictureText);
        query.addQueryItem(QStringLiteral("deviceId"), QStringLiteral("tst_devserver"));
        return messageOf(post(loginPath, query));
    }

    // Signs the demo user in through the fixture; the token is empty when the answer has no
    // accessToken.
    QByteArray signedInToken() { return fixture_.signIn().value(QStringLiteral("accessToken")).toString().toUtf8(); }

    // A STOMP session of the demo user, connected.
    bool connectPeer(StompPeer &peer) {
        if (!peer.open(socketUrl())) {
            return false;
        }
        peer.send(connectFrame(QString::fromUtf8(signedInToken())));
        return peer.waitFor("CONNECTED").has_value();
    }

    // Returns once the devserver handled everything sent to it before.
    void roundTrip() {
        // The request to read the records waits for the server's answer, and processEvents then
        // lets the signals queued on the test side run, such as disconnects and received data.
        server().requests();
        QCoreApplication::processEvents();
    }

    // Runs roundTrip first, so error output caused by earlier actions has been written before it
    // is read.
    QString errorOutputSoFar() {
        roundTrip();
        return server().errorOutput();
    }

    // Uses a bare TCP socket so the test sees the server's own HTTP answer to an upgrade, which
    // QWebSocket would hide. The path is written as given, not joined to the base URL, and only
    // the port is taken from it. The answer is false when no connection is made within 5 s or the
    // head is not written whole.
    bool writeUpgradeRequest(QTcpSocket &socket, const QByteArray &path = "/api/web-socket/ws") {
        socket.connectToHost(QHostAddress::LocalHost, quint16(apiUrl(QString()).port()));
        if (!socket.waitForConnected(5000)) {
            return false;
        }
        const QByteArray head = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                "Sec-WebSocket-Version: 13\r\n\r\n";
        return socket.write(head) == head.size();
    }

    // The "id" header of the newest recorded frame.
    QString newestFrameId() {
        // Answers an empty string when nothing is recorded, or when the newest frame has no id
        // header.
        const QJsonArray frames = server().stompFrames();
        return frames.isEmpty() ? QString() : frames.last()[QStringLiteral("headers")][QStringLiteral("id")].toString();
    }

    // The version check as a Linux build of this version code asks it.
    QJsonObject checkVersion(int versionCode) {
        // Sends the fixed project code and system with only the version code changed, so two calls
        // differ only in the build's version.
        QUrl url = apiUrl(versionPath);
        url.setQuery(QStringLiteral("versionCode=%1&projectType=3&projectCode=cn.chenglan.chenglan&optSystem=3")
                         .arg(versionCode));
        return server().send("GET", url).envelope().value(QStringLiteral("data")).toObject();
    }

    // False as well when the reply has no data object.
    bool offersUpdate(int versionCode) { return checkVersion(versionCode).value(QStringLiteral("hasUpdate")).toBool(); }

private Q_SLOTS:
    // A fixture that cannot start fails the whole test case before any test function runs.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    // Checked after every test function, so a failed cleanup fails the function that ran just
    // before it.
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Each row is a series of logins with one SMS code: "picture:what" where the picture is named by a
    // letter (a new one for each letter) and what is "right", "wrongSms" or "wrongPicture".
    void loginCodes_data() {
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("a wrong SMS code keeps the picture") << QStringList{"A:wrongSms", "A:right"}
                                                            << QStringList{smsError, "ok"};
        QTest::newRow("the third failure ends the picture")
            << QStringList{"A:wrongSms", "A:wrongPicture", "A:wrongSms", "A:right"}
            << QStringList{smsError, pictureError, smsError, pictureError};
        QTest::newRow("the fifth wrong SMS code ends it")
            << QStringList{"A:wrongSms", "A:wrongSms", "A:wrongSms", "B:wrongSms", "B:wrongSms", "B:right"}
            << QStringList{smsError, smsError, smsError, smsError, smsError, smsError};
        QTest::newRow("a wrong picture does not count against the SMS code")
            << QStringList{"A:wrongPicture", "A:wrongPicture", "B:wrongSms", "B:wrongSms",
                           "C:wrongPicture", "C:wrongSms", "C:wrongSms", "D:right"}
            << QStringList{pictureError, pictureError, smsError, smsError, pictureError, smsError, smsError, "ok"};
        QTest::newRow("a login uses both codes up") << QStringList{"A:right", "A:right", "B:right"}
                                                    << QStringList{"ok", pictureError, smsError};
    }

    // One SMS code serves the whole row, while pictures are made on first use of each letter and
    // reused; a wrong text is four or six dashes, the same length as a real code, and the SMS code
    // must have six characters.
    void loginCodes() {
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, answers);
        const auto sms = newSmsCode();
        QCOMPARE(sms.second.size(), 6);
        QHash<QString, QPair<QString, QString>> pictures;
        for (qsizetype i = 0; i < attempts.size(); ++i) {
            const QString name = attempts[i].section(QLatin1Char(':'), 0, 0);
            const QString what = attempts[i].section(QLatin1Char(':'), 1);
            if (!pictures.contains(name)) {
                pictures.insert(name, newPicture());
            }
            const auto picture = pictures.value(name);
            const QString pictureText = what == QLatin1String("wrongPicture") ? QStringLiteral("----") : picture.second;
            const QString smsText = what == QLatin1String("wrongSms") ? QStringLiteral("------") : sms.second;
            QCOMPARE(login(picture, pictureText, sms, smsText), answers[i]);
        }
    }

    // The rows assume the demo user has 8 notices: page 2 of size 5 holds the remaining 3, page 3
    // holds none, and page 0 or a negative page reads as page 1, so page -7 of size 3 holds 3. The
    // largest page size still returns all 8.
    void noticePages_data() {
        QTest::addColumn<QJsonValue>("pageNumber");
        QTest::addColumn<QJsonValue>("pageSize");
        QTest::addColumn<int>("records");
        QTest::newRow("first page") << QJsonValue(1) << QJsonValue(40) << 8;
        QTest::newRow("second page") << QJsonValue(2) << QJsonValue(5) << 3;
        QTest::newRow("past the end") << QJsonValue(3) << QJsonValue(5) << 0;
        QTest::newRow("page 0 reads as the first") << QJsonValue(0) << QJsonValue(40) << 8;
        QTest::newRow("a negative page reads as the first") << QJsonValue(-7) << QJsonValue(3) << 3;
        QTest::newRow("the largest 32-bit page") << QJsonValue(2147483647) << QJsonValue(40) << 0;
        QTest::newRow("a page beyond 32 bits") << QJsonValue(1e15) << QJsonValue(100) << 0;
        QTest::newRow("the largest page size") << QJsonValue(1) << QJsonValue(2147483647) << 8;
    }

    // Every page carries the count of all notices, read or not.
    void noticePages() {
        // The rows give page number and size as JSON values, so a number such as 1e15 reaches the
        // server without first being cut to an int.
        QFETCH(QJsonValue, pageNumber);
        QFETCH(QJsonValue, pageSize);
        QFETCH(int, records);
        // Marks every notice read first, so the check of totalElements shows that read notices
        // still count in the total.
        const QByteArray token = signedInToken();
        QUrl readAll = apiUrl(QStringLiteral("/msg-service/msgRecord/readAll"));
        QCOMPARE(server().send("GET", readAll, {}, {{"Authorization", token}}).status, 200);
        const QJsonObject filter{{QStringLiteral("appName"), QStringLiteral("lawyerApp")}};
        const QJsonObject body{{QStringLiteral("pageNumber"), pageNumber},
                               {QStringLiteral("pageSize"), pageSize},
                               {QStringLiteral("searchExample"), filter}};
        const DevServerProcess::Reply reply = post(noticePagePath, {}, body, token);
        QCOMPARE(reply.status, 200);
        const QJsonObject page = reply.envelope().value(QStringLiteral("data")).toObject();
        QCOMPARE(page.value(QStringLiteral("content")).toArray().size(), records);
        QCOMPARE(page.value(QStringLiteral("totalElements")).toInteger(), qint64(8));
    }

    void plainGetOnTheSocketPathIsAnswered() {
        // A plain GET without upgrade headers on the socket path must get 426 and an envelope with
        // the same code and some message, within 5 s rather than left unanswered.
        const DevServerProcess::Reply reply = server().send("GET", apiUrl(socketPath), {}, {}, 5000);
        QCOMPARE(reply.status, 426);
        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 426);
        QVERIFY(!reply.envelope().value(QStringLiteral("msg")).toString().isEmpty());
    }

    void agreementPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        // The addresses come from buildConfig(), the same derivation the client uses, so the test
        // fails when the server's pages and the client's links drift apart.
        QTest::newRow("user agreement") << buildConfig().userAgreementUrl() << QStringLiteral("用户协议");
        QTest::newRow("privacy policy") << buildConfig().privacyAgreementUrl() << QStringLiteral("隐私政策");
    }

    // The pages the consent dialog links to, at the addresses the client derives from its base URL.
    void agreementPages() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        // The page URL is absolute and is used as is; the checks then ask for the exact content
        // type, an HTML document, the row's title and a fixed marker text.
        const DevServerProcess::Reply reply = server().send("GET", QUrl(page));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArray("text/html; charset=utf-8"));
        const QString text = QString::fromUtf8(reply.body);
        QVERIFY(text.contains(QStringLiteral("<html")));
        QVERIFY2(text.contains(title), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("演示")));
    }

    // Cutting connections (as a network failure would) leaves nothing to write to them afterwards.
    void droppingConnectionsWritesNoMore() {
        StompPeer peer;
        QVERIFY(connectPeer(peer));
        // DELETE on /dev/sockets drops every socket on the server side; the GET that follows must
        // count 0, where -1 stands for an answer that is not a number.
        server().call("DELETE", QStringLiteral("/dev/sockets"));
        QCOMPARE(server().call("GET", QStringLiteral("/dev/sockets")).toInt(-1), 0);
        QTRY_COMPARE(peer.socket.state(), QAbstractSocket::UnconnectedState);
        // After the client sees the disconnect, the server's error output must not hold "device
        // not open", which would show a write to a socket already closed.
        QVERIFY2(!errorOutputSoFar().contains(QStringLiteral("device not open")), qPrintable(server().errorOutput()));
    }

    void answersTheStompSubprotocol() {
        StompPeer peer;
        // All three STOMP subprotocols are offered, and the server must choose v12.stomp.
        QVERIFY(peer.open(socketUrl(), {QStringLiteral("v10.stomp"), QStringLiteral("v11.stomp"),
                                        QStringLiteral("v12.stomp")}));
        QCOMPARE(peer.socket.subprotocol(), QStringLiteral("v12.stomp"));
    }

    // The server answers only STOMP 1.2: a CONNECT without accept-version counts as 1.0 and gets
    // ERROR like one that offers only older versions.
    void versionNegotiation_data() {
        QTest::addColumn<std::optional<QByteArray>>("acceptVersion");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("every version") << std::optional<QByteArray>("1.0,1.1,1.2") << QByteArray("CONNECTED");
        QTest::newRow("1.2 alone") << std::optional<QByteArray>("1.2") << QByteArray("CONNECTED");
        QTest::newRow("older versions only") << std::optional<QByteArray>("1.0,1.1") << QByteArray("ERROR");
        QTest::newRow("no accept-version means 1.0") << std::optional<QByteArray>() << QByteArray("ERROR");
    }

    void versionNegotiation() {
        QFETCH(std::optional<QByteArray>, acceptVersion);
        QFETCH(QByteArray, answer);
        StompPeer peer;
        QVERIFY(peer.open(socketUrl()));
        peer.send(connectFrame(QString::fromUtf8(signedInToken()), acceptVersion));
        // The first frame received decides the outcome; an ERROR must name version 1.2 and be
        // followed by the server closing the socket.
        QTRY_VERIFY(!peer.frames.isEmpty());
        QCOMPARE(peer.frames.first().command, answer);
        if (answer == "ERROR") {
            QCOMPARE(peer.frames.first().header("version"), std::optional<QByteArray>("1.2"));
            QTRY_COMPARE(peer.socket.state(), QAbstractSocket::UnconnectedState);
        }
    }

    // Each command is sent with a receipt header, DISCONNECT included, to check that every one of
    // them is acknowledged.
    void receipts_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("SUBSCRIBE") << QByteArray("SUBSCRIBE");
        QTest::newRow("UNSUBSCRIBE") << QByteArray("UNSUBSCRIBE");
        QTest::newRow("DISCONNECT") << QByteArray("DISCONNECT");
    }

    void receipts() {
        QFETCH(QByteArray, command);
        StompPeer peer;
        QVERIFY(connectPeer(peer));
        // A receipt id made from the command, such as "r-SUBSCRIBE", and the RECEIPT must echo it
        // back as receipt-id.
        const QByteArray receiptId = "r-" + command;
        peer.send(StompFrame{command, {{"id", "sub-0"}, {"destination", noticeQueue}, {"receipt", receiptId}}, {}});
        const auto receipt = peer.waitFor("RECEIPT");
        QVERIFY(receipt);
        QCOMPARE(receipt->header("receipt-id"), std::optional<QByteArray>(receiptId));
    }

    // Sends 1200 SUBSCRIBE frames in one text message, so at least 1202 frames pass through with
    // CONNECT and CONNECTED. Once s1199 is the newest recorded, exactly 1000 are kept, and
    // clearRecords empties the record.
    void frameRecordIsBoundedAndCleared() {
        StompPeer peer;
        QVERIFY(connectPeer(peer));
        QByteArray burst;
        for (int i = 0; i < 1200; ++i) {
            burst += StompFrame{"SUBSCRIBE", {{"id", "s" + QByteArray::number(i)}, {"destination", "/d"}}, {}}.encode();
        }
        peer.socket.sendTextMessage(QString::fromUtf8(burst));
        QTRY_COMPARE(newestFrameId(), QStringLiteral("s1199"));
        QCOMPARE(server().stompFrames().size(), 1000);
        server().clearRecords();
        QCOMPARE(server().stompFrames().size(), 0);
    }

    // The record must hold exactly the three frames, in order and with their directions. The
    // CONNECT's Authorization is masked as "***", while other headers, such as the subscription
    // id, are kept as sent.
    void stompFramesAreRecorded() {
        StompPeer peer;
        QVERIFY(connectPeer(peer));
        peer.send(StompFrame{"SUBSCRIBE", {{"id", "sub-0"}, {"destination", noticeQueue}}, {}});
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));
        const QJsonArray frames = server().stompFrames();
        QStringList seen;
        for (const QJsonValue &frame : frames) {
            seen << frame[QStringLiteral("direction")].toString() + QLatin1Char(' ') +
                        frame[QStringLiteral("command")].toString();
        }
        QCOMPARE(seen, (QStringList{"received CONNECT", "sent CONNECTED", "received SUBSCRIBE"}));
        const QJsonValue connectHeaders = frames[0][QStringLiteral("headers")];
        QCOMPARE(connectHeaders[QStringLiteral("Authorization")].toString(), QStringLiteral("***"));
        QCOMPARE(frames[2][QStringLiteral("headers")][QStringLiteral("id")].toString(), QStringLiteral("sub-0"));
    }

    // No version is announced until one is published; a published one is offered to older builds and
    // downloads from the devserver itself, until it is withdrawn.
    void versionAnnouncements() {
        QVERIFY(!offersUpdate(1));
        const QJsonObject published = server().publishVersion({{QStringLiteral("optSystem"), QStringLiteral("3")},
                                                               {QStringLiteral("versionCode"), 7},
                                                               {QStringLiteral("version"), QStringLiteral("1.2.0")},
                                                               {QStringLiteral("content"), QStringLiteral("1. 更快")}});
        QVERIFY(!published.isEmpty());
        const QJsonObject offer = checkVersion(3);
        QCOMPARE(offer.value(QStringLiteral("hasUpdate")).toBool(), true);
        QCOMPARE(offer.value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        QCOMPARE(offer.value(QStringLiteral("content")).toString(), QStringLiteral("1. 更快"));
        QCOMPARE(offer.value(QStringLiteral("isForce")).toBool(), false);
        QVERIFY(!offersUpdate(7));
        const QString path = offer.value(QStringLiteral("path")).toString();
        QVERIFY2(path.startsWith(fixture_.baseUrl() + QLatin1Char('/')), qPrintable(path));
        const DevServerProcess::Reply download = server().send("GET", QUrl(path));
        QCOMPARE(download.status, 200);
        QVERIFY(!download.body.isEmpty());
        QVERIFY(download.header("Content-Disposition").startsWith("attachment"));

        server().withdrawVersions();
        QVERIFY(!offersUpdate(1));
        QCOMPARE(server().send("GET", QUrl(path)).status, 404);
    }

    // Each row breaks one rule of a published version: valid JSON, a numeric non-zero versionCode,
    // a version name with no folder part, a known optSystem, a boolean isForce and a string path.
    void publishingRefusesBadBodies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray(R"({"optSystem":)");
        QTest::newRow("no version code") << QByteArray(R"({"optSystem":"3","version":"1.2.0"})");
        QTest::newRow("version code a text") << QByteArray(R"({"optSystem":"3","versionCode":"7","version":"1.2.0"})");
        QTest::newRow("version code zero") << QByteArray(R"({"optSystem":"3","versionCode":0,"version":"1.2.0"})");
        QTest::newRow("no version name") << QByteArray(R"({"optSystem":"3","versionCode":7})");
        QTest::newRow("version name with a folder")
            << QByteArray(R"({"optSystem":"3","versionCode":7,"version":"../1.2.0"})");
        QTest::newRow("unknown system") << QByteArray(R"({"optSystem":"9","versionCode":7,"version":"1.2.0"})");
        QTest::newRow("forced a text") << QByteArray(
            R"({"optSystem":"3","versionCode":7,"version":"1.2.0","isForce":"yes"})");
        QTest::newRow("address a number")
            << QByteArray(R"({"optSystem":"3","versionCode":7,"version":"1.2.0","path":5})");
    }

    // The body goes to the development endpoint with no token; a refusal must be 400 in both
    // status and envelope, carry a message with Han characters and publish nothing, so build 1
    // still gets no offer.
    void publishingRefusesBadBodies() {
        QFETCH(QByteArray, body);
        const DevServerProcess::Reply reply = server().send("POST", apiUrl(QStringLiteral("/dev/versions")), body);
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 400);
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        QVERIFY2(han.match(messageOf(reply)).hasMatch(), reply.body.constData());
        QVERIFY(!offersUpdate(1));
    }

    // Records two requests: a version check, and a notice page with no token that gets 401.
    // waitForRequest makes sure the second is recorded before the list is read. Query values are
    // kept as strings, and the body as parsed JSON.
    void requestsAreRecorded() {
        QUrl version = apiUrl(versionPath);
        version.setQuery(QStringLiteral("versionCode=3&optSystem=3&projectType=3"));
        QCOMPARE(server().send("GET", version).status, 200);
        const QJsonObject page{{QStringLiteral("pageNumber"), 1}, {QStringLiteral("pageSize"), 40}};
        QCOMPARE(post(noticePagePath, {}, page).status, 401);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), noticePagePath));

        const QJsonArray requests = server().requests();
        QCOMPARE(requests.size(), 2);  // the development endpoints' own requests are not recorded
        QCOMPARE(requests[0][QStringLiteral("method")].toString(), QStringLiteral("GET"));
        QCOMPARE(requests[0][QStringLiteral("path")].toString(), versionPath);
        QCOMPARE(requests[0][QStringLiteral("query")][QStringLiteral("versionCode")].toString(), QStringLiteral("3"));
        QCOMPARE(requests[1][QStringLiteral("body")].toObject(), page);

        // After clearRecords the list is empty, and waiting 300 ms for the old POST finds nothing,
        // so the wait does not match requests that were cleared.
        server().clearRecords();
        QCOMPARE(server().requests().size(), 0);
        QVERIFY(!server().waitForRequest(QStringLiteral("POST"), noticePagePath, 300));
    }

    // A count of 0 keeps the injected 503 until it is cleared, so all three requests fail; a count
    // of 2 lets the third through with 200.
    void faultCounts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("until cleared") << 0 << QList<int>{503, 503, 503};
        QTest::newRow("the next two requests") << 2 << QList<int>{503, 503, 200};
    }

    void faultCounts() {
        QFETCH(int, count);
        QFETCH(QList<int>, statuses);
        server().setFault(versionPath, {{QStringLiteral("status"), 503}}, count);
        QUrl version = apiUrl(versionPath);
        version.setQuery(QStringLiteral("versionCode=3&optSystem=3&projectType=3"));
        QList<int> answered;
        // Sends one request for each expected status, so the row's list sets how many requests are
        // made.
        for (qsizetype i = 0; i < statuses.size(); ++i) {
            answered << server().send("GET", version).status;
        }
        QCOMPARE(answered, statuses);
    }

    void upgradeFault_data() {
        QTest::addColumn<bool>("keepOpen");
        QTest::newRow("closed after the answer") << false;
        QTest::newRow("kept open after the answer") << true;
    }

    // The socket path answers the upgrade with the fault's status and an envelope, as a proxy would.
    void upgradeFault() {
        QFETCH(bool, keepOpen);
        // One request on the socket path gets the injected 503; keepOpen decides whether the
        // server closes the connection after its answer.
        server().setFault(socketPath, {{QStringLiteral("status"), 503}, {QStringLiteral("keepOpen"), keepOpen}}, 1);
        QTcpSocket socket;
        QVERIFY(writeUpgradeRequest(socket));
        const QByteArray response = readResponse(socket);
        QVERIFY2(response.startsWith("HTTP/1.1 503 "), response.constData());
        // The body after the blank line must be a JSON envelope whose code matches the status.
        const QJsonObject envelope = QJsonDocument::fromJson(response.mid(response.indexOf("\r\n\r\n") + 4)).object();
        QCOMPARE(envelope.value(QStringLiteral("code")).toInt(), 503);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), socketPath));
        if (keepOpen) {
            // Sends a bare line ending and lets the server handle it; the connection must still be
            // open afterwards.
            socket.write("\r\n");
            roundTrip();
            QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        } else {
            QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        }
        // The failure was set for one request only, so the next upgrade must succeed.
        StompPeer next;  // the fault was for one request
        QVERIFY(connectPeer(next));
    }

    // An upgrade to an unknown path must get a plain 404, after which the server closes the
    // connection and writes nothing about WebSocket to its error output.
    void upgradeElsewhereIsNotFound() {
        QTcpSocket socket;
        QVERIFY(writeUpgradeRequest(socket, "/api/web-socket/nowhere"));
        const QByteArray response = readResponse(socket);
        QVERIFY2(response.startsWith("HTTP/1.1 404 "), response.constData());
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!errorOutputSoFar().contains(QStringLiteral("WebSocket")));
    }
};

// Builds main on a QCoreApplication with no GUI; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
