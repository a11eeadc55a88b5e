/*
 * Integration tests for the HTTP layer: ApiClient, FileClient, their BaseHttp base and
 * JsonDecoder. Most tests run against the devserver fixture, where a fault set on a path makes it
 * answer with a chosen status, body, content type, delay or dropped connection. failureOf drives a
 * request to its end and returns the HttpError it raised. recordOutcome lets a request run
 * unawaited so its counting and cancellation can be watched. StalledListener and EndlessAnswer are
 * raw loopback endpoints that stall a connect or a send, or never finish an answer. One shared
 * client_ is created in initTestCase, and one logout listener fills logouts_, which init clears
 * before each test.
 */
#include "manager/event_bus.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "net/api/json_decoder.h"
#include "support/dev_server_fixture.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

// Lets std::optional<QString> serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Waits for the task. It returns the HttpError it threw, or nullopt when an answer came. Any other
// exception passes through to the test.
std::optional<HttpError> failureOf(QCoro::Task<HttpResponse> task) {
    try {
        TestAwait::waitFor(std::move(task));
    } catch (const HttpError &error) {
        return error;
    }
    return std::nullopt;
}

// How a request left to run on its own ended: not yet, with an answer, or with an error of some kind.
struct Outcome {
    // Set once the task has finished, with an answer or with an error.
    bool ended = false;
    // Stays nullopt when the request ended with an answer.
    std::optional<HttpError::Kind> failure;
};

// Tests call this without awaiting it. It records the end of the request into an Outcome that the
// test shares, and the shared_ptr keeps that Outcome alive for both sides.
QCoro::Task<> recordOutcome(QCoro::Task<HttpResponse> task, std::shared_ptr<Outcome> outcome) {
    try {
        [[maybe_unused]] const HttpResponse response = co_await task;
    } catch (const HttpError &error) {
        outcome->failure = error.kind();
    }
    outcome->ended = true;
}

// A loopback port that never accepts. With `fillQueue`, its accept queue is full, so that
// a further connection attempt hangs; without, connections stand but nothing is ever read.
class StalledListener {
public:
    // A plain BSD socket is used, with no Qt server, so nothing ever calls accept. The zeroed port
    // makes the system pick one, which getsockname reads back. The small receive buffer lets a
    // large upload fill the connection early, so the sender stalls.
    explicit StalledListener(bool fillQueue) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        const int smallBuffer = 16 * 1024;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        ::listen(fd_, fillQueue ? 0 : 8);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Only with fillQueue, two filler connections are attempted, each waiting at most 300 ms.
        for (auto &filler : fillers_) {
            if (!fillQueue) {
                break;
            }
            filler.connectToHost(QHostAddress::LocalHost, port_);
            filler.waitForConnected(300);
        }
    }
    // Closing the listening socket refuses any later connects. The filler sockets are destroyed
    // with the object.
    ~StalledListener() { ::close(fd_); }
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    QTcpSocket fillers_[2];
};

// A loopback server that answers every request with `size` bytes and no announced length, then
// keeps the connection open: the answer only ends when the client stops it.
class EndlessAnswer {
public:
    explicit EndlessAnswer(int size) {
        server_.listen(QHostAddress::LocalHost);
        // The client is expected to make one connection, so only the next pending connection is
        // taken.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, size] {
            QTcpSocket *socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, size] {
                // Answers once a read holds the end of the request headers. The answer has no
                // Content-Length and the server never closes, so the body never ends on its own.
                if (socket->readAll().contains("\r\n\r\n")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                                  "Connection: close\r\n\r\n" +
                                  QByteArray(size, 'x'));
                }
            });
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
};

}  // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

private:
    // Starts the devserver once and resets its faults and request log around each test.
    DevServerFixture fixture_;
    // Shared by most tests. Tests that need another base URL or their own lifetime build a local
    // client.
    std::unique_ptr<ApiClient> client_;
    // One entry per logout event, holding the event's message.
    QList<std::optional<QString>> logouts_;

    DevServerProcess &server() { return fixture_.server(); }

    HttpResponse fetch(HttpRequest request) { return TestAwait::waitFor(client_->send(std::move(request))); }

    // Clears every earlier fault so that only this path's fault applies.
    void answerWith(const QString &path, QJsonObject fault) {
        server().clearFaults();
        server().setFault(path, std::move(fault));
    }

    // Counts the devserver's logged requests whose path matches exactly.
    int recordedRequestsTo(const QString &path) {
        int total = 0;
        for (const QJsonValue &request : server().requests()) {
            total += request[QStringLiteral("path")].toString() == path;
        }
        return total;
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before the client exists. headersBeforeLogin expects this version in the
        // "{appVersion: 1.2.0}" header value.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        QVERIFY(fixture_.initTestCase());
        client_ = std::make_unique<ApiClient>(fixture_.baseUrl());
        // Registered once for the whole run. init empties the list, so each test sees only its own
        // logouts.
        EventBus::instance().addListener(EventBus::logout,
                                         [this](const std::optional<QString> &message) { logouts_.append(message); });
    }

    void init() {
        logouts_.clear();
        fixture_.init();
    }

    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void cleanupTestCase() { client_.reset(); }

    void headersBeforeLogin() {
        const QJsonObject seen = TestAwait::waitFor(client_->get(QStringLiteral("/dev/echo"))).data.toObject();
        // Before signIn, the Authorization header is sent, but it is empty.
        QVERIFY(seen.value(QStringLiteral("hasAuthorization")).toBool());
        QCOMPARE(seen.value(QStringLiteral("authorization")).toString(), QString());
        // The echo reports the version header as the client formats it from the application
        // version.
        QCOMPARE(seen.value(QStringLiteral("version")).toString(), QStringLiteral("{appVersion: 1.2.0}"));
        QCOMPARE(seen.value(QStringLiteral("platform")).toString(), QStringLiteral("linux"));
    }

    void headersAfterLogin() {
        const QJsonObject user = fixture_.signIn();
        HttpRequest request;
        request.path = QStringLiteral("/dev/echo");
        // A space and a plus in a query value must reach the server as the same text, so both need
        // encoding.
        request.query = {{QStringLiteral("mobile"), QStringLiteral("138 0013+8000")}};
        // The caller's Authorization is replaced by the session token, as the comparison below
        // shows.
        request.setHeader("Authorization", "overwritten");
        const QJsonObject seen = fetch(request).data.toObject();
        QCOMPARE(seen.value(QStringLiteral("authorization")).toString(), user.value(QStringLiteral("accessToken")).toString());
        QCOMPARE(seen.value(QStringLiteral("query")).toObject().value(QStringLiteral("mobile")).toString(),
                 QStringLiteral("138 0013+8000"));

        // Reads the employee profile with the signed-in session's token.
        const QJsonObject profile =
            TestAwait::waitFor(client_->get(QStringLiteral("/user-service/employeeI/getEmployeeInfo"))).data.toObject();
        QCOMPARE(profile.value(QStringLiteral("employeeName")).toString(), QStringLiteral("林清岚"));
    }

    // Only an object whose code is a number and whose msg is missing, null or text is read as an
    // envelope. Its data becomes the payload, and a missing data counts as null. Any other JSON,
    // even with code 500 as in the row where msg is 7, passes through whole as the payload.
    // Content types are compared without regard to case, and text/json and +json types count as
    // JSON.
    void envelopes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("data null is a null payload")
            << QByteArray(R"({"code":200,"msg":"ok","data":null})") << QByteArray("application/json")
            << QJsonValue(QJsonValue::Null);
        QTest::newRow("data missing is a null payload")
            << QByteArray(R"({"code":200})") << QByteArray("application/json;charset=UTF-8")
            << QJsonValue(QJsonValue::Null);
        QTest::newRow("a list payload")
            << QByteArray(R"({"code":200,"msg":null,"data":[1,"二"]})") << QByteArray("application/json")
            << QJsonValue(QJsonArray{1, QStringLiteral("二")});
        QTest::newRow("code as text passes through unchanged")
            << QByteArray(R"({"code":"200","data":1})") << QByteArray("application/json")
            << QJsonValue(QJsonObject{{QStringLiteral("code"), QStringLiteral("200")}, {QStringLiteral("data"), 1}});
        QTest::newRow("msg of another kind passes through unchanged")
            << QByteArray(R"({"code":500,"msg":7})") << QByteArray("application/json")
            << QJsonValue(QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), 7}});
        QTest::newRow("a bare list passes through")
            << QByteArray(R"([{"id":1}])") << QByteArray("application/json")
            << QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}});
        QTest::newRow("text/json is JSON")
            << QByteArray(R"({"code":200,"data":"文"})") << QByteArray("text/json; charset=utf-8")
            << QJsonValue(QStringLiteral("文"));
        QTest::newRow("a +json type is JSON")
            << QByteArray(R"({"code":200,"data":2})") << QByteArray("Application/Vnd.Chenglan+JSON") << QJsonValue(2);
    }
    void envelopes() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QJsonValue, data);
        // The rawBody and contentType fault makes the devserver send this body and type as they
        // stand.
        answerWith(QStringLiteral("/order-service/x"), {{QStringLiteral("rawBody"), QString::fromUtf8(body)},
                                                        {QStringLiteral("contentType"), QString::fromUtf8(contentType)}});
        const HttpResponse response = TestAwait::waitFor(client_->get(QStringLiteral("/order-service/x")));
        QCOMPARE(response.payload, HttpResponse::Payload::json);
        QCOMPARE(response.data, data);
        // None of these bodies, the non-success one included, raises a logout.
        QVERIFY(logouts_.isEmpty());
    }

    // A JSON body served under these types stays text. Its code is never checked, so {"code":500}
    // does not fail.
    void jsonWithAnotherContentTypeStaysText_data() {
        QTest::addColumn<QString>("contentType");
        QTest::newRow("plain text") << "text/plain";
        QTest::newRow("a JSON sequence") << "application/json-seq";
        QTest::newRow("a suffix without a name") << "application/+json";
        QTest::newRow("a suffix without a type") << "+json";
    }
    void jsonWithAnotherContentTypeStaysText() {
        QFETCH(QString, contentType);
        answerWith(QStringLiteral("/order-service/x"), {{QStringLiteral("rawBody"), QStringLiteral(R"({"code":500})")},
                                                        {QStringLiteral("contentType"), contentType}});
        const HttpResponse response = TestAwait::waitFor(client_->get(QStringLiteral("/order-service/x")));
        QCOMPARE(response.payload, HttpResponse::Payload::text);
        QCOMPARE(response.text, QStringLiteral(R"({"code":500})"));
    }

    // Per these rows, only the media type before any ';' counts, with surrounding blanks ignored
    // and any letter case. It matches application/json, text/json, or a type/name+json with both
    // type and name present. A parameter mentioning json does not count, and neither does a
    // subtype like jsonp.
    void jsonMediaTypes_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("json");
        QTest::newRow("application/json") << QByteArray("application/json") << true;
        QTest::newRow("with parameters and blanks") << QByteArray(" Application/JSON ; charset=UTF-8") << true;
        QTest::newRow("text/json") << QByteArray("text/json") << true;
        QTest::newRow("problem details") << QByteArray("application/problem+json") << true;
        QTest::newRow("a vendor type") << QByteArray("application/vnd.chenglan.v1+json;charset=utf-8") << true;
        QTest::newRow("plain text") << QByteArray("text/plain") << false;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("a subtype that only begins with json") << QByteArray("application/jsonp") << false;
        QTest::newRow("json as a parameter") << QByteArray("text/plain; format=json") << false;
        QTest::newRow("+json without a name") << QByteArray("application/+json") << false;
        QTest::newRow("+json alone") << QByteArray("+json") << false;
        QTest::newRow("no type") << QByteArray("/json") << false;
    }
    void jsonMediaTypes() {
        QFETCH(QByteArray, contentType);
        QFETCH(bool, json);
        QCOMPARE(JsonDecoder::isJsonContentType(contentType), json);
    }

    // With HTTP 200, a failing code in the envelope fails as notSuccess, and that holds even for
    // code 401, which raises no logout. A missing msg gives a nullopt message, which toString
    // shows as "null".
    void nonSuccessEnvelopeFails_data() {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::newRow("code 500 with a message")
            << QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("案件不存在")}}
            << std::optional<QString>(QStringLiteral("案件不存在"));
        QTest::newRow("code 401 in a 200 response is no logout")
            << QJsonObject{{QStringLiteral("code"), 401}, {QStringLiteral("msg"), QStringLiteral("无权限")}}
            << std::optional<QString>(QStringLiteral("无权限"));
        QTest::newRow("no message") << QJsonObject{{QStringLiteral("code"), 600}} << std::optional<QString>();
    }
    void nonSuccessEnvelopeFails() {
        QFETCH(QJsonObject, fault);
        QFETCH(std::optional<QString>, message);
        answerWith(QStringLiteral("/order-service/x"), fault);
        const auto error = failureOf(client_->get(QStringLiteral("/order-service/x")));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::other);
        QCOMPARE(error->inner(), HttpError::Inner::notSuccess);
        QCOMPARE(error->notSuccessException()->message(), message);
        QCOMPARE(error->notSuccessException()->toString(),
                 QStringLiteral("NotExpectedException{respData: %1}").arg(message.value_or(QStringLiteral("null"))));
        QVERIFY(logouts_.isEmpty());
    }

    void byteDownloadPassesThrough() {
        // 20 bytes including NUL and 0xFF. They travel in the fault as Latin-1 text, so the
        // expected bytes are the UTF-8 form of that text.
        const QByteArray pdf("%PDF-1.4\n\x00\x01\xff binary", 20);
        answerWith(QStringLiteral("/file-service/file/preview"),
                   {{QStringLiteral("rawBody"), QString::fromLatin1(pdf)},
                    {QStringLiteral("contentType"), QStringLiteral("application/pdf")}});
        HttpRequest request;
        request.path = QStringLiteral("/file-service/file/preview");
        request.responseType = HttpRequest::ResponseType::bytes;
        const HttpResponse response = fetch(request);
        // A bytes response type keeps the body raw, without JSON decoding.
        QCOMPARE(response.payload, HttpResponse::Payload::bytes);
        QCOMPARE(response.bytes, QString::fromLatin1(pdf).toUtf8());
    }

    // An answer past the request's byte limit fails while it arrives: at once when its announced
    // length says so, or as soon as the bytes pass the limit when no length is announced.
    void answersPastTheByteLimitFail_data() {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fails");
        // The limit below is 1000 bytes, so an answer of exactly 1000 still passes.
        QTest::newRow("announced, at the limit") << true << 1000 << false;
        QTest::newRow("announced, past the limit") << true << 4000 << true;
        QTest::newRow("unannounced, past the limit") << false << 4000 << true;
    }
    void answersPastTheByteLimitFail() {
        QFETCH(bool, announced);
        QFETCH(int, size);
        QFETCH(bool, fails);
        const QString path = QStringLiteral("/file-service/file/large");
        // Built in every row, though only the unannounced row sends to it.
        EndlessAnswer endless(size);
        // Used only in the unannounced row.
        ApiClient unannounced(QStringLiteral("http://127.0.0.1:%1/api").arg(endless.port()));
        if (announced) {
            answerWith(path, {{QStringLiteral("rawBody"), QString(size, QLatin1Char('x'))},
                              {QStringLiteral("contentType"), QStringLiteral("application/octet-stream")}});
        }
        HttpRequest request;
        request.path = path;
        request.responseType = HttpRequest::ResponseType::bytes;
        request.maxResponseBytes = 1000;
        request.limits.receiveMs = 5000;  // the endless answer would end so, were it not stopped
        // Announced rows go to the devserver, which sends a Content-Length. The unannounced row
        // goes to EndlessAnswer.
        BaseHttp &client = announced ? static_cast<BaseHttp &>(*client_) : unannounced;
        if (!fails) {
            QCOMPARE(TestAwait::waitFor(client.send(request)).bytes.size(), size);
            return;
        }
        const auto error = failureOf(client.send(request));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::other);
        // The error message begins with ResponseTooLarge.
        QVERIFY2(error->message().startsWith(QStringLiteral("ResponseTooLarge")), qPrintable(error->toString()));
        // The stopped request is no longer counted in flight.
        QCOMPARE(client.requestsInFlight(), 0);
    }

    // An HTTP 401 from the API's own origin fails as badResponse and emits exactly one logout. Its
    // argument is the envelope's msg, or nothing for a plain body. Without a fault, the
    // devserver's own session check answers, since this test has not signed in.
    void unauthorizedCommitsLogout_data() {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<std::optional<QString>>("argument");
        QTest::newRow("envelope with message")
            << QJsonObject{{QStringLiteral("status"), 401}, {QStringLiteral("code"), 401},
                           {QStringLiteral("msg"), QStringLiteral("账号已在其他设备登录")}}
            << std::optional<QString>(QStringLiteral("账号已在其他设备登录"));
        QTest::newRow("plain body") << QJsonObject{{QStringLiteral("status"), 401}, {QStringLiteral("body"), QStringLiteral("plain")}}
                                    << std::optional<QString>();
        QTest::newRow("no fault: the real session check")
            << QJsonObject() << std::optional<QString>(QStringLiteral("登录状态已失效，请重新登录"));
    }
    void unauthorizedCommitsLogout() {
        QFETCH(QJsonObject, fault);
        QFETCH(std::optional<QString>, argument);
        const QString path = QStringLiteral("/user-service/employeeI/getEmployeeInfo");
        if (!fault.isEmpty()) {
            answerWith(path, fault);
        }
        const auto error = failureOf(client_->get(path));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::badResponse);
        // The status code is carried on the error.
        QCOMPARE(error->statusCode(), std::optional<int>(401));
        QCOMPARE(error->message(), QStringLiteral("Http status error [401]"));
        QCOMPARE(logouts_.size(), 1);
        QCOMPARE(logouts_.first(), argument);
    }

    // A picture host that answers 401 says nothing about our session.
    void unauthorizedFromAnotherHostIsNoLogout() {
        const QString path = QStringLiteral("/user-service/employeeI/getEmployeeInfo");
        answerWith(path, {{QStringLiteral("status"), 401}, {QStringLiteral("body"), QStringLiteral("plain")}});
        // The same server under another name is another origin.
        QString otherName = fixture_.baseUrl();
        otherName.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        ApiClient client(otherName);
        HttpRequest request = HttpRequest::to("GET", QString());
        request.url = QUrl(fixture_.baseUrl() + path);
        const auto error = failureOf(client.send(request));
        QVERIFY(error);
        QCOMPARE(error->statusCode(), std::optional<int>(401));
        QVERIFY(logouts_.isEmpty());
    }

    void serverErrorIsABadResponseWithoutLogout() {
        // Any other failing HTTP status, 502 here, fails as badResponse with the status in its
        // message, and no logout.
        answerWith(QStringLiteral("/order-service/x"), {{QStringLiteral("status"), 502}});
        const auto error = failureOf(client_->get(QStringLiteral("/order-service/x")));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::badResponse);
        QCOMPARE(error->message(), QStringLiteral("Http status error [502]"));
        QVERIFY(logouts_.isEmpty());
    }

    // A dropped connection and a truncated body both end as socket failures, while a malformed
    // body is otherError. All three have kind other.
    void brokenResponsesFailWithoutCrash_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<HttpError::Inner>("inner");
        QTest::newRow("dropped connection") << "drop" << HttpError::Inner::socket;
        QTest::newRow("truncated body") << "truncated" << HttpError::Inner::socket;
        QTest::newRow("malformed body") << "malformed" << HttpError::Inner::otherError;
    }
    void brokenResponsesFailWithoutCrash() {
        QFETCH(QString, body);
        QFETCH(HttpError::Inner, inner);
        const QString path = QStringLiteral("/user-service/employeeI/getEmployeeInfo");
        fixture_.signIn();
        answerWith(path, {{QStringLiteral("body"), body}});
        const auto error = failureOf(client_->get(path));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::other);
        QCOMPARE(error->inner(), inner);
        QVERIFY(logouts_.isEmpty());
    }

    // Qt sends a request again by itself when a kept-alive connection closes before the answer; a
    // request marked send-once fails instead, so that a record is never created twice.
    void sendOnceIsNeverRepeatedByTheNetwork_data() {
        QTest::addColumn<bool>("sendOnce");
        QTest::addColumn<int>("received");
        QTest::newRow("ordinary request") << false << 2;
        QTest::newRow("send-once request") << true << 1;
    }
    void sendOnceIsNeverRepeatedByTheNetwork() {
        QFETCH(bool, sendOnce);
        QFETCH(int, received);
        const QString path = QStringLiteral("/order-service/personMediate/submitOnce");
        fixture_.signIn();
        // The outcome is ignored. The call only leaves a kept-alive connection to the devserver.
        failureOf(client_->get(QStringLiteral("/order-service/warmUp")));  // the connection is kept alive
        // The last argument limits the drop to one request, so a resent request gets a normal
        // answer.
        server().setFault(path, {{QStringLiteral("body"), QStringLiteral("drop")}}, 1);
        HttpRequest request = HttpRequest::to("POST", path);
        request.jsonText = QByteArrayLiteral(R"({"caseId":"1"})");
        request.sendOnce = sendOnce;
        const auto error = failureOf(client_->send(std::move(request)));
        // An ordinary request arrives twice because Qt resends it by itself. A send-once request
        // arrives once.
        QCOMPARE(recordedRequestsTo(path), received);
        if (sendOnce) {
            QVERIFY(error);
            QCOMPARE(error->kind(), HttpError::Kind::other);
            // The failure comes from the dropped connection, not from any envelope.
            QVERIFY(error->inner() != HttpError::Inner::notSuccess);
        }
    }

    void receiveLimit() {
        // The answer is delayed 5000 ms against a 300 ms limit. An elapsed time under 2500 ms
        // shows that the limit ended the request.
        answerWith(QStringLiteral("/order-service/slow"), {{QStringLiteral("delayMs"), 5000}});
        HttpRequest request;
        request.path = QStringLiteral("/order-service/slow");
        request.limits.receiveMs = 300;
        QElapsedTimer clock;
        clock.start();
        const auto error = failureOf(client_->send(request));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::receiveTimeout);
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    }

    void connectLimit() {
        // The listener's accept queue is full, so the client's connect never completes.
        StalledListener stalled(true);
        ApiClient client(QStringLiteral("http://127.0.0.1:%1/api").arg(stalled.port()));
        HttpRequest request;
        request.path = QStringLiteral("/dev/echo");
        request.limits.connectMs = 300;
        QElapsedTimer clock;
        clock.start();
        const auto error = failureOf(client.send(request));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::connectTimeout);
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    }

    // 64 MiB cannot fit the small buffers of a peer that never reads. Sending stalls, and the 400
    // ms send limit ends the request.
    void sendLimit() {
        StalledListener neverReads(false);
        FileClient client(QStringLiteral("http://127.0.0.1:%1/api").arg(neverReads.port()));
        HttpRequest request;
        request.method = "POST";
        request.path = QStringLiteral("/file-service/file/upload");
        request.form = MultipartForm{{}, {FormFile{QStringLiteral("file"), QStringLiteral("证据.pdf"),
                                                   "application/pdf", QByteArray(64 * 1024 * 1024, 'x'), {}}}};
        request.limits.sendMs = 400;
        QElapsedTimer clock;
        clock.start();
        const auto error = failureOf(client.send(request));
        QVERIFY(error);
        QCOMPARE(error->kind(), HttpError::Kind::sendTimeout);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // A request counts until it has ended; the last one to end says so.
    void requestsCountUntilTheyEnd() {
        // Counts allRequestsFinished signals, which fire when the in-flight count returns to zero.
        QSignalSpy allFinished(client_.get(), &BaseHttp::allRequestsFinished);
        const QList<std::shared_ptr<Outcome>> outcomes{std::make_shared<Outcome>(), std::make_shared<Outcome>()};
        for (const auto &outcome : outcomes) {
            recordOutcome(client_->get(QStringLiteral("/dev/echo")), outcome);
        }
        // Both requests are counted as soon as they start, because each recordOutcome call runs up
        // to its first co_await.
        QCOMPARE(client_->requestsInFlight(), 2);
        QVERIFY(allFinished.wait());
        QCOMPARE(client_->requestsInFlight(), 0);
        // The signal fires once, after the last of the two ends, not once per request.
        QCOMPARE(allFinished.count(), 1);
        for (const auto &outcome : outcomes) {
            QVERIFY(outcome->ended);
            QCOMPARE(outcome->failure, std::nullopt);
        }
    }

    // Whether the client aborts its requests or goes away, every caller resumes at once, before
    // that call returns, with "cancelled"; nothing is left suspended.
    void unfinishedRequestsEndCancelled_data() {
        QTest::addColumn<bool>("heldByServer");
        QTest::addColumn<bool>("clientGoes");
        QTest::newRow("abortAll before the server has them") << false << false;
        QTest::newRow("abortAll while the server holds them") << true << false;
        QTest::newRow("the client goes before the server has them") << false << true;
        QTest::newRow("the client goes while the server holds them") << true << true;
    }
    void unfinishedRequestsEndCancelled() {
        QFETCH(bool, heldByServer);
        QFETCH(bool, clientGoes);
        // Any Qt warning about a device not being open fails the test at once.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));  // nothing reads a closed reply
        const QString path = QStringLiteral("/order-service/slow");
        // A 10-second delay keeps both requests unanswered while the test cancels them.
        answerWith(path, {{QStringLiteral("delayMs"), 10000}});
        auto client = std::make_unique<ApiClient>(fixture_.baseUrl());
        QSignalSpy allFinished(client.get(), &BaseHttp::allRequestsFinished);
        const QList<std::shared_ptr<Outcome>> outcomes{std::make_shared<Outcome>(), std::make_shared<Outcome>()};
        for (const auto &outcome : outcomes) {
            recordOutcome(client->get(path), outcome);
        }
        QCOMPARE(client->requestsInFlight(), 2);
        if (heldByServer) {
            // Waits until the devserver has logged both requests, so they are held inside its
            // delay.
            QTRY_COMPARE(recordedRequestsTo(path), 2);
        }
        if (clientGoes) {
            // Destroying the client must resume both callers with cancelled before reset returns.
            client.reset();
        } else {
            // abortAll ends both requests at once, drops the count to zero and signals
            // allRequestsFinished once.
            client->abortAll();
            QCOMPARE(client->requestsInFlight(), 0);
            QCOMPARE(allFinished.count(), 1);
        }
        for (const auto &outcome : outcomes) {
            QVERIFY(outcome->ended);
            QCOMPARE(outcome->failure, std::optional<HttpError::Kind>(HttpError::Kind::cancelled));
        }
        // Cancelling never counts as a logout.
        QVERIFY(logouts_.isEmpty());
    }

    void uploadReportsProgress() {
        HttpRequest request;
        request.method = "POST";
        request.path = QStringLiteral("/dev/echo");
        // One text field and one 2 MiB file. The echo reports the request's content type and body
        // size.
        request.form = MultipartForm{{{QStringLiteral("type"), QStringLiteral("1")}},
                                     {FormFile{QStringLiteral("file"), QStringLiteral("还款凭证.jpg"), "image/jpeg",
                                               QByteArray(2 * 1024 * 1024, 'j'), {}}}};
        QList<QPair<qint64, qint64>> progress;
        request.onSendProgress = [&progress](qint64 sent, qint64 total) { progress.append({sent, total}); };
        // A temporary FileClient is enough, since waitFor finishes the request before the client
        // is destroyed.
        const QJsonObject seen = TestAwait::waitFor(FileClient(server().baseUrl()).send(request)).data.toObject();
        QVERIFY(seen.value(QStringLiteral("contentType")).toString().startsWith(QStringLiteral("multipart/form-data")));
        // The body must be larger than the file because the multipart framing and the text field
        // add bytes.
        QVERIFY(seen.value(QStringLiteral("bodySize")).toInt() > 2 * 1024 * 1024);
        QVERIFY(!progress.isEmpty());
        // The last progress report has sent equal to total.
        QCOMPARE(progress.last().first, progress.last().second);
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
