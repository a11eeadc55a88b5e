/*
 * Integration tests for FileService, run against two kinds of server. Most tests use
 * RecordingServer, a local server that keeps the raw bytes of every request and returns one fixed
 * response, so a test can check the exact request line, headers and multipart part headers the
 * service built. Each test's init stores a signed-in user, then builds a new recording server, a
 * FileClient with the picture disk cache, an ApiClient, and a FileService that references both
 * clients. cleanup tears them down in reverse order. The last two tests sign in to the devserver
 * fixture and go through FileService::instance() and its real clients.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "net/service/file_service.h"
#include "support/dev_server_fixture.h"
#include "support/test_files.h"
#include "support/wait_for.h"
#include "util/file_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One request as it arrived on the wire.
struct RawRequest {
    // The first line of the request with its line ending trimmed, such as "POST
    // /api/file-service/file/upload HTTP/1.1". Tests compare it whole, so the path's
    // percent-encoding shows up here.
    QByteArray requestLine;
    // Pairs in the order they arrived, both sides trimmed. A list rather than a map keeps repeated
    // headers.
    QList<QPair<QByteArray, QByteArray>> headers;
    // Exactly Content-Length bytes taken after the blank line. It is empty when no length header
    // came.
    QByteArray body;

    // Matches names without regard to case and returns the first match. Returning nullopt rather
    // than an empty value lets a test tell a missing Authorization header from an empty one.
    std::optional<QByteArray> header(const QByteArray &name) const {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
};

// A loopback HTTP/1.1 server that records every request and answers each with the same response.
class RecordingServer : public QObject {
public:
    // Listens on a loopback port the system picks. baseUrl and origin read that port back from the
    // live server.
    RecordingServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, &RecordingServer::accept);
    }

    // The clients take this base under /api. origin drops the /api so tests can build absolute
    // addresses on this host.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/api").arg(server_.serverPort()); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    const QList<RawRequest> &requests() const { return requests_; }

    // The stored bytes are written back for every later request until the next call.
    // Content-Length is computed from body. Each extra header must end with CRLF, as in
    // "Cache-Control: no-store\r\n", because they sit directly before the blank line. The reason
    // phrase is a fixed placeholder.
    void answer(int status, QByteArray contentType, QByteArray body, QByteArray extraHeaders = {}) {
        response_ = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
                    "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }
    // Wraps data in a code/msg/data envelope with code 200, the shape the services read as
    // success.
    void answerJson(const QJsonValue &data) {
        const QJsonObject envelope{{QStringLiteral("code"), 200},
                                   {QStringLiteral("msg"), QStringLiteral("ok")},
                                   {QStringLiteral("data"), data}};
        answer(200, "application/json", QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

private:
    // Takes every pending connection, since one newConnection signal can stand for several. Each
    // socket frees itself when the peer disconnects.
    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Buffers bytes per socket and parses as many complete requests as the buffer holds. One
    // readyRead may bring part of a request, or several requests on a kept-alive connection.
    void read(QTcpSocket *socket) {
        QByteArray &buffer = pending_[socket];
        buffer += socket->readAll();
        while (true) {
            // Without the blank line the headers are incomplete, so the method returns and keeps
            // the buffer for the next readyRead.
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0) {
                return;
            }
            RawRequest request;
            // Splitting on LF leaves a CR at the end of each line, and the trims below remove it.
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            request.requestLine = lines.first().trimmed();
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                const QByteArray name = lines[i].left(colon).trimmed();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                request.headers.append({name, value});
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                    length = value.toLongLong();
                }
            }
            // For example, with headerEnd 120 and Content-Length 50, the request is complete only
            // once the buffer holds 174 bytes. Until then, wait for more data.
            if (buffer.size() < headerEnd + 4 + length) {
                return;
            }
            request.body = buffer.mid(headerEnd + 4, length);
            // Removes the consumed request so the loop can parse a following one from the same
            // buffer.
            buffer.remove(0, headerEnd + 4 + length);
            requests_.append(request);
            // Writing after the request is recorded means the request is already in requests()
            // when the client sees the answer. Before any answer call, response_ is empty and
            // nothing is written.
            socket->write(response_);
        }
    }

    QTcpServer server_;
    // Bytes received but not yet parsed, per socket.
    QHash<QTcpSocket *, QByteArray> pending_;
    QList<RawRequest> requests_;
    QByteArray response_;
};


// The headers of each part of a multipart body, in order.
QList<QByteArray> partHeaders(const RawRequest &request) {
    // Reads the boundary= parameter of Content-Type with quotes removed, then prefixes "--"
    // because delimiters in the body carry that prefix.
    const QByteArray contentType = request.header("Content-Type").value_or(QByteArray());
    const QByteArray boundary = "--" + contentType.mid(contentType.indexOf("boundary=") + 9).replace('"', "");
    QList<QByteArray> headers;
    qsizetype at = request.body.indexOf(boundary);
    // Each part's headers run from after its delimiter's CRLF up to the blank line. A delimiter
    // followed directly by "--" is the closing one and ends the scan.
    while (at >= 0) {
        // The +2 skips the CRLF that follows the delimiter.
        const qsizetype start = at + boundary.size() + 2;
        const qsizetype end = request.body.indexOf("\r\n\r\n", start);
        if (end < 0 || request.body.mid(at + boundary.size(), 2) == "--") {
            break;
        }
        headers.append(request.body.mid(start, end - start));
        // Searching from the end of these headers finds the delimiter of the next part.
        at = request.body.indexOf(boundary, end);
    }
    return headers;
}

// Begins with the 8-byte PNG signature, followed by 100 filler bytes, for 108 bytes in all.
const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'p');

}  // namespace

// Most tests rebuild the service over a new recording server in init. The files they upload are
// written into files_, which lives for the whole run.
class TestFileService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(files_.isValid());
        // The fixture's own setup must succeed, or no test here can run.
        QVERIFY(fixture_.initTestCase());
    }

    // The user and token are stored before the clients exist, so requests to the API carry the
    // token as Authorization. Clearing the cache makes sure no picture fetched by an earlier test
    // is served from disk.
    void init() {
        fixture_.init();
        StorageManager::putObject(StorageKeys::user,
                                  QJsonObject{{QStringLiteral("id"), QStringLiteral("u1")},
                                              {StorageKeys::userTokenMember, QStringLiteral("secret-token")}});
        server_ = std::make_unique<RecordingServer>();
        QVERIFY(FileUtil::clearCache());
        fileClient_ = std::make_unique<FileClient>(server_->baseUrl());
        fileClient_->enableDiskCache(FileClient::pictureCacheDirectory(), FileClient::pictureCacheBytes);
        apiClient_ = std::make_unique<ApiClient>(server_->baseUrl());
        service_ = std::make_unique<FileService>(*fileClient_, *apiClient_);
    }

    // The service goes first because it holds references to both clients. The server goes after
    // the clients.
    void cleanup() {
        service_.reset();
        fileClient_.reset();
        apiClient_.reset();
        server_.reset();
        QVERIFY(fixture_.cleanup());
    }

    void uploadStreamsTheFileAsOnePart() {
        // 300 KiB is 307200 bytes. The answer gives fileSize as the string "307200", and the test
        // expects it read as that number.
        const QByteArray content(300 * 1024, 'u');
        const QString path = writeTestFile(files_, QStringLiteral("凭证.pdf"), content);
        server_->answerJson(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("f9")}, {QStringLiteral("fileSize"), "307200"}});
        QList<QPair<qint64, qint64>> progress;
        // The callback records every (sent, total) pair the upload reports.
        const FileUploadInfo info = TestAwait::waitFor(service_->upload(path, [&progress](qint64 sent, qint64 total) {
            progress.append({sent, total});
        }));
        QCOMPARE(info.fileId, std::optional<QString>("f9"));
        QCOMPARE(info.fileSize, qint64(307200));
        QCOMPARE(server_->requests().size(), 1);
        const RawRequest &request = server_->requests().first();
        QCOMPARE(request.requestLine, QByteArray("POST /api/file-service/file/upload HTTP/1.1"));
        const QList<QByteArray> parts = partHeaders(request);
        QCOMPARE(parts.size(), 1);
        // The UTF-8 name itself, as browsers send it: servers that ignore `filename*` store it as it is.
        QVERIFY2(parts.first().contains(QStringLiteral(R"(name="file"; filename="凭证.pdf")").toUtf8()),
                 parts.first().constData());
        QVERIFY(!parts.first().contains("filename*"));
        QVERIFY(parts.first().contains("Content-Type: application/octet-stream"));
        // The file's bytes appear unchanged in the body, as one part.
        QVERIFY(request.body.contains(content));
        QVERIFY(!progress.isEmpty());
        // The last report has sent equal to total. That total counts the multipart framing too, so
        // it is at least the file's size.
        QCOMPARE(progress.last().first, progress.last().second);
        QVERIFY2(progress.last().second >= content.size(), QByteArray::number(progress.last().second).constData());
    }

    // A name the user's file system allows must not end the header line or the parameter.
    void uploadNameCannotBreakThePartHeader() {
        // The name carries a quote, CR and LF. The expected header below shows them
        // percent-encoded as %22, %0D and %0A, which keeps them inside the quoted parameter.
        const QString path = writeTestFile(files_, QStringLiteral("a\"\r\nX-Injected: 1.png"), "x");
        QVERIFY(QFile::exists(path));
        server_->answerJson(QJsonObject{{QStringLiteral("fileId"), QStringLiteral("f1")}});
        TestAwait::waitFor(service_->upload(path));
        const QList<QByteArray> parts = partHeaders(server_->requests().first());
        QCOMPARE(parts.size(), 1);
        QVERIFY2(!parts.first().contains("\r\nX-Injected"), parts.first().constData());
        QCOMPARE(parts.first().count("\r\n"), 1);  // Content-Disposition and Content-Type, nothing else
        QVERIFY(parts.first().contains(R"(filename="a%22%0D%0AX-Injected: 1.png")"));
    }

    // A file that cannot be read fails the upload instead of sending an empty part.
    void uploadOfAMissingFileFails() {
        // A read failure surfaces as an HttpError of kind other. No request reaches the server,
        // and none stays counted in flight.
        bool failed = false;
        try {
            TestAwait::waitFor(service_->upload(files_.filePath(QStringLiteral("gone.png"))));
        } catch (const HttpError &error) {
            failed = error.kind() == HttpError::Kind::other;
        }
        QVERIFY(failed);
        QVERIFY(server_->requests().isEmpty());
        QCOMPARE(fileClient_->requestsInFlight(), 0);
    }

    // Three 10-byte files, each with its own letter. The answer is a list of three objects, one
    // per file.
    void multiUploadSendsEveryFileUnderFiles() {
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            paths.append(writeTestFile(files_, QStringLiteral("m%1.jpg").arg(i), QByteArray(10, char('a' + i))));
        }
        QJsonArray data;
        for (int i = 0; i < 3; ++i) {
            data.append(QJsonObject{{QStringLiteral("fileId"), QStringLiteral("m%1").arg(i)}});
        }
        server_->answerJson(data);
        const QList<FileUploadInfo> infos = TestAwait::waitFor(service_->multiUpload(paths));
        QCOMPARE(infos.size(), 3);
        QCOMPARE(infos.last().fileId, std::optional<QString>("m2"));
        // Every file goes as its own part named "files", in the order of the paths.
        const QList<QByteArray> parts = partHeaders(server_->requests().first());
        QCOMPARE(parts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(parts[i].contains(QStringLiteral(R"(name="files"; filename="m%1.jpg")").arg(i).toLatin1()));
        }
    }

    void multiUploadWithoutAListAnswersNone() {
        // An object in data where a list is expected gives an empty list rather than an error.
        server_->answerJson(QJsonObject{{QStringLiteral("fileId"), QStringLiteral("x")}});
        const QString path = writeTestFile(files_, QStringLiteral("one.jpg"), "1");
        QVERIFY(TestAwait::waitFor(service_->multiUpload({path})).isEmpty());
    }

    // The id "a/..?b#" must stay one segment. Its '/', '?' and '#' become %2F, %3F and %23, while
    // ".." stays literal inside the segment.
    void idsAreOnePathSegment_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("requestLine");
        QTest::newRow("delete") << 0 << QByteArray("GET /api/file-service/file/delete/a%2F..%3Fb%23 HTTP/1.1");
        QTest::newRow("preview") << 1 << QByteArray("GET /api/file-service/file/preview/a%2F..%3Fb%23 HTTP/1.1");
        QTest::newRow("word") << 2
                              << QByteArray(
                                     "GET /api/file-service/fileConverter/word2PdfPreview/a%2F..%3Fb%23 HTTP/1.1");
    }
    void idsAreOnePathSegment() {
        QFETCH(int, operation);
        QFETCH(QByteArray, requestLine);
        // One answer serves all three rows, because deleteFile's result does not depend on the
        // body.
        server_->answer(200, "application/octet-stream", "%PDF");
        const QString id = QStringLiteral("a/..?b#");
        if (operation == 0) {
            TestAwait::waitFor(service_->deleteFile(id));
        } else if (operation == 1) {
            QCOMPARE(TestAwait::waitFor(service_->previewFile(id)), std::optional<QByteArray>("%PDF"));
        } else {
            QCOMPARE(TestAwait::waitFor(service_->word2PdfPreview(id)), std::optional<QByteArray>("%PDF"));
        }
        QCOMPARE(server_->requests().size(), 1);
        QCOMPARE(server_->requests().first().requestLine, requestLine);
    }

    void previewOfAnEmptyBodyIsNone() {
        // An empty body gives nullopt, not an empty byte array.
        server_->answer(200, "application/octet-stream", "");
        QCOMPARE(TestAwait::waitFor(service_->previewFile(QStringLiteral("f1"))), std::optional<QByteArray>());
    }

    void deleteNeverFailsAndSendsNothingForNone() {
        // The server would answer 500. With no id, deleteFile sends nothing at all.
        server_->answer(500, "text/plain", "down");
        TestAwait::waitFor(service_->deleteFile(std::nullopt));
        QVERIFY(server_->requests().isEmpty());
        // With an id, the 500 ends the call normally. A debug message beginning "deleteFile
        // failed" is logged, and ignoreMessage expects it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^deleteFile failed")));
        TestAwait::waitFor(service_->deleteFile(QStringLiteral("f1")));
        QCOMPARE(server_->requests().size(), 1);
    }

    void ocrReadsTheRecognisedFields() {
        // The recognised fields are read from the envelope's data. The scanned file is uploaded as
        // a part named "file".
        server_->answerJson(
            QJsonObject{{QStringLiteral("caseNo"), QStringLiteral("C-1")}, {QStringLiteral("amount"), 12.5}});
        const QString path = writeTestFile(files_, QStringLiteral("scan.pdf"), "%PDF");
        const DocOcrInfo info = TestAwait::waitFor(service_->ocrFile(path));
        QCOMPARE(info.caseNo, std::optional<QString>("C-1"));
        QCOMPARE(server_->requests().first().requestLine, QByteArray("POST /api/msg-service/ocr/pdfIdentify HTTP/1.1"));
        QVERIFY(partHeaders(server_->requests().first()).first().contains(R"(name="file"; filename="scan.pdf")"));
    }

    void previewAddressAndHeader() {
        // The space in the id is encoded as %20. The header map holds Authorization with the
        // stored token as it is, and nothing else.
        QCOMPARE(service_->previewFileUrl(QStringLiteral("f 1")),
                 server_->baseUrl() + "/file-service/file/preview/f%201");
        QCOMPARE(service_->previewFileHeader(),
                 (QMap<QString, QString>{{QStringLiteral("Authorization"), QStringLiteral("secret-token")}}));
    }

    // The token goes to the API's own origin only, even though the client stamps every request.
    void pictureFromAnotherHostGoesWithoutTheToken() {
        // A second recording server on another port gives a different origin.
        RecordingServer other;
        other.answer(200, "image/png", picture);
        server_->answer(200, "image/png", picture);
        const QString foreign = other.origin() + QStringLiteral("/x.png");
        QCOMPARE(TestAwait::waitFor(service_->loadPicture(service_->imageSource(foreign))), picture);
        // A bare id like "f1" resolves to the API's own preview address, so only this request
        // carries the token.
        QCOMPARE(TestAwait::waitFor(service_->loadPicture(service_->imageSource(QStringLiteral("f1")))), picture);
        QCOMPARE(other.requests().size(), 1);
        QCOMPARE(other.requests().first().header("Authorization"), std::optional<QByteArray>());
        QCOMPARE(server_->requests().first().header("Authorization"), std::optional<QByteArray>("secret-token"));
    }

    // A stored file never changes under its id: shown twice, fetched once, even without cache headers.
    // Another address is cached only as its response's headers allow.
    void picturesComeFromTheDiskCache_data() {
        // fetches is the number of requests expected after two loads of the same source.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("cacheHeaders");
        QTest::addColumn<int>("fetches");
        QTest::newRow("file id without cache headers") << "f1" << QByteArray() << 1;
        QTest::newRow("address with max-age") << "/api/p.png" << QByteArray("Cache-Control: max-age=3600\r\n") << 1;
        QTest::newRow("address with no-store") << "/api/p.png" << QByteArray("Cache-Control: no-store\r\n") << 2;
    }
    void picturesComeFromTheDiskCache() {
        QFETCH(QString, path);
        QFETCH(QByteArray, cacheHeaders);
        QFETCH(int, fetches);
        server_->answer(200, "image/png", picture, cacheHeaders);
        // A path starting with '/' becomes an absolute address on the recording server; anything
        // else is passed as a file id.
        const QString address = path.startsWith(QLatin1Char('/')) ? server_->origin() + path : path;
        for (int i = 0; i < 2; ++i) {
            // The second load is served from the disk cache when the response may be stored.
            QCOMPARE(TestAwait::waitFor(service_->loadPicture(service_->imageSource(address))), picture);
        }
        QCOMPARE(server_->requests().size(), fetches);
    }

    // A raw download answered with a failing envelope and HTTP 200 fails with the envelope's message;
    // other bytes, even an envelope of success or text that merely starts like JSON, are the file.
    void rawBytesRefuseAFailingEnvelope_data() {
        // Operation 1 is previewFile, 2 is word2PdfPreview, and 3 is loadPicture. An empty failure
        // means the body must come back unchanged as the file. The row with CR, LF and a space
        // before the envelope shows that leading blanks are skipped before the body is checked.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        const QByteArray failing = R"({"code":500,"msg":"文件已过期","data":null})";
        const QString expired = QStringLiteral("文件已过期");
        QTest::newRow("preview, failing envelope") << 1 << failing << expired;
        QTest::newRow("converted Word, failing envelope") << 2 << failing << expired;
        QTest::newRow("picture, failing envelope") << 3 << failing << expired;
        QTest::newRow("preview, blank before the envelope") << 1 << QByteArray("\r\n ") + failing << expired;
        QTest::newRow("preview, envelope of success") << 1 << QByteArray(R"({"code":200,"msg":"ok"})") << QString();
        QTest::newRow("preview, text in braces") << 1 << QByteArray("{调解记录}") << QString();
        QTest::newRow("preview, JSON without a code") << 1 << QByteArray(R"({"msg":"x"})") << QString();
    }
    void rawBytesRefuseAFailingEnvelope() {
        QFETCH(int, operation);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        server_->answer(200, "application/json", body);
        const QString id = QStringLiteral("f1");
        std::optional<QByteArray> bytes;
        try {
            if (operation == 1) {
                bytes = TestAwait::waitFor(service_->previewFile(id));
            } else if (operation == 2) {
                bytes = TestAwait::waitFor(service_->word2PdfPreview(id));
            } else {
                bytes = TestAwait::waitFor(service_->loadPicture(service_->imageSource(id)));
            }
        } catch (const HttpError &error) {
            // An error where bytes were expected fails the test and prints the error.
            QVERIFY2(!failure.isEmpty(), qPrintable(error.toString()));
            // The error's inner kind is notSuccess, the same kind an envelope failure raises on
            // ordinary API calls.
            QCOMPARE(error.inner(), HttpError::Inner::notSuccess);
            QCOMPARE(error.notSuccessException()->message(), std::optional<QString>(failure));
            return;
        }
        QVERIFY2(failure.isEmpty(), "the failing envelope passed as the file");
        QCOMPARE(bytes, std::optional<QByteArray>(body));
    }

    // A stored picture is served from the cache for good: an answer refused once is never kept.
    void refusedPictureIsFetchedAgain() {
        // The refused answer is not stored. After it, the first good load fetches and the second
        // comes from cache, so the server sees 2 requests in all.
        const ImageSource source = service_->imageSource(QStringLiteral("f1"));
        server_->answer(200, "application/json", R"({"code":500,"msg":"文件暂不可用"})");
        QVERIFY_THROWS_EXCEPTION(HttpError, TestAwait::waitFor(service_->loadPicture(source)));
        server_->answer(200, "image/png", picture);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(TestAwait::waitFor(service_->loadPicture(source)), picture);
        }
        QCOMPARE(server_->requests().size(), 2);
    }

    // Bytes that the picture view could not decode are forgotten when it says so.
    void forgottenPictureIsFetchedAgain() {
        const ImageSource source = service_->imageSource(QStringLiteral("f1"));
        // Whatever bytes arrive are cached and returned; checking whether they decode as a picture
        // is left to the caller.
        server_->answer(200, "image/png", "not a picture");
        QCOMPARE(TestAwait::waitFor(service_->loadPicture(source)), QByteArray("not a picture"));
        // Removes the cached entry, so the next load makes a second request.
        service_->forgetPicture(source);
        server_->answer(200, "image/png", picture);
        QCOMPARE(TestAwait::waitFor(service_->loadPicture(source)), picture);
        QCOMPARE(server_->requests().size(), 2);
    }

    // Clearing the cache folder under a running client makes it fetch again, then cache again.
    void clearingTheCacheFetchesPicturesAgain() {
        server_->answer(200, "image/png", picture);
        const ImageSource source = service_->imageSource(QStringLiteral("f1"));
        QCOMPARE(TestAwait::waitFor(service_->loadPicture(source)), picture);
        // loadCacheFormatSize shows "0.00B" for an empty cache, so any other value means the
        // picture was written to disk.
        QVERIFY(FileUtil::loadCacheFormatSize() != QLatin1String("0.00B"));
        QVERIFY(FileUtil::clearCache());
        QCOMPARE(FileUtil::loadCacheFormatSize(), QStringLiteral("0.00B"));
        // After the clear, the first load fetches again and the second is served from the rebuilt
        // cache, so the total is 2.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(TestAwait::waitFor(service_->loadPicture(source)), picture);
        }
        QCOMPARE(server_->requests().size(), 2);
    }

    // Other requests of the same client never come from the cache.
    void previewBytesAreAlwaysFetched() {
        // The response allows an hour of caching, yet previewFile skips the disk cache, so two
        // calls make two requests.
        server_->answer(200, "image/png", picture, "Cache-Control: max-age=3600\r\n");
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(TestAwait::waitFor(service_->previewFile(QStringLiteral("f1"))),
                     std::optional<QByteArray>(picture));
        }
        QCOMPARE(server_->requests().size(), 2);
    }

    // The same operations against the devserver, through the application's own service and clients.
    void uploadPreviewAndDeleteOnTheDevserver() {
        // Signs in to the devserver so the singleton service's clients send a real token.
        fixture_.signIn();
        FileService &files = FileService::instance();
        // 2 MiB plus a distinct tail, so a cut-off transfer would show in the comparison.
        const QByteArray content = QByteArray(2 * 1024 * 1024, 'd') + "end";
        // The name holds a space and double quotes, and it must come back unchanged as fileName.
        const QString name = QStringLiteral("还款凭证 \"终版\".png");
        const QString path = writeTestFile(files_, name, content);
        QList<QPair<qint64, qint64>> progress;
        const FileUploadInfo info = TestAwait::waitFor(files.upload(path, [&progress](qint64 sent, qint64 total) {
            progress.append({sent, total});
        }));
        QVERIFY(info.fileId && !info.fileId->isEmpty());
        QCOMPARE(info.fileName, std::optional<QString>(name));
        QCOMPARE(info.fileSize, qint64(content.size()));
        QVERIFY(progress.size() >= 1);
        QCOMPARE(progress.last().first, progress.last().second);
        // Strictly greater, because the multipart framing adds bytes beyond the file itself.
        QVERIFY(progress.last().second > content.size());

        QCOMPARE(TestAwait::waitFor(files.previewFile(*info.fileId)), std::optional<QByteArray>(content));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(TestAwait::waitFor(files.loadPicture(files.imageSource(*info.fileId))), content);
        }
        const QString previewPath = QStringLiteral("/file-service/file/preview/") + *info.fileId;
        // Counts the devserver's log for this path: one for previewFile, and one for the two
        // picture loads, because the second comes from the disk cache.
        QCOMPARE(recordedRequestsTo(previewPath), 2);  // the preview, then the picture once

        TestAwait::waitFor(files.deleteFile(info.fileId));
        // Waits until the devserver has logged the delete, so the preview after it must fail.
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"),
                                                 QStringLiteral("/file-service/file/delete/") + *info.fileId));
        QVERIFY_THROWS_EXCEPTION(HttpError, TestAwait::waitFor(files.previewFile(*info.fileId)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^deleteFile failed")));
        TestAwait::waitFor(files.deleteFile(info.fileId));  // a second time: logged only
    }

    void multiUploadOfThreeOnTheDevserver() {
        fixture_.signIn();
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            paths.append(
                writeTestFile(files_, QStringLiteral("第%1页.jpg").arg(i + 1), QByteArray(1000 + i, char('a' + i))));
        }
        const QList<FileUploadInfo> infos = TestAwait::waitFor(FileService::instance().multiUpload(paths));
        QCOMPARE(infos.size(), 3);
        QSet<QString> ids;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(infos[i].fileName, std::optional<QString>(QStringLiteral("第%1页.jpg").arg(i + 1)));
            QCOMPARE(infos[i].fileSize, qint64(1000 + i));
            ids.insert(infos[i].fileId.value_or(QString()));
        }
        // Three distinct ids show that each file was stored separately.
        QCOMPARE(ids.size(), 3);
    }

private:
    // Counts the devserver's logged requests whose path equals this one exactly. The comparison
    // adds 1 for each match.
    int recordedRequestsTo(const QString &path) {
        int total = 0;
        for (const QJsonValue &request : fixture_.server().requests()) {
            total += request[QStringLiteral("path")].toString() == path;
        }
        return total;
    }

    DevServerFixture fixture_;
    // Rebuilt in every init, so each test starts with an empty request log and a fresh response.
    std::unique_ptr<RecordingServer> server_;
    std::unique_ptr<FileClient> fileClient_;
    std::unique_ptr<ApiClient> apiClient_;
    std::unique_ptr<FileService> service_;
    // Holds the files the tests upload, and is removed when the test object is destroyed.
    QTemporaryDir files_;
};

QTEST_GUILESS_MAIN(TestFileService)
#include "tst_file_service.moc"
