/*
 * Drives a running dev server over HTTP to check its file endpoints: multipart parsing, preview
 * content types and download names, storage under generated ids, delete rights per user, body-size
 * limits, Word-to-PDF conversion and text recognition. The fixture starts the server with the
 * arguments from serverArguments, which first writes a shell converter script into a temporary
 * folder, so converterDir_ has to be built before fixture_. Before every test row, init signs in
 * the demo user and keeps the token in token_, which post and get send whenever no other token is
 * passed. Two tests skip the HTTP helper and write raw requests on a QTcpSocket, to see when the
 * server answers.
 */
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Reply = DevServerProcess::Reply;

// apiUrl appends these to the fixture's base URL. The preview, delete and convert paths end in a
// slash, so an id is simply concatenated.
const QString uploadPath = QStringLiteral("/file-service/file/upload");
const QString multiUploadPath = QStringLiteral("/file-service/file/multiUpload");
const QString previewPath = QStringLiteral("/file-service/file/preview/");
const QString deletePath = QStringLiteral("/file-service/file/delete/");
const QString convertPath = QStringLiteral("/file-service/fileConverter/word2PdfPreview/");
const QString ocrPath = QStringLiteral("/msg-service/ocr/pdfIdentify");
const QString receiptId = QStringLiteral("demo-repayment-receipt");
// A second user, used to tell actions open to any signed-in user from actions kept for the
// uploader.
const QString otherMobile = DemoPeople::zhouMobile;
// multipartBody delimits parts with this value and formType announces the same value, so the two
// always agree.
const QByteArray boundary = "----chenglanBoundary7MA4YWxk";
// The envelope's msg texts are compared exactly, so these must match the server's wording byte for
// byte.
const QString badFormMessage = QStringLiteral("上传内容格式不正确");
const QString missingFileMessage = QStringLiteral("文件不存在");
const QString conversionFailed = QStringLiteral("文档转换失败");
// Passed to the server as --max-upload-mb. uploadLimitBytes is the same limit in bytes, 1 * 1024 *
// 1024 = 1048576, and the size tests aim just below and above it.
constexpr int uploadLimitMb = 1;
constexpr qint64 uploadLimitBytes = qint64(uploadLimitMb) * 1024 * 1024;

// A Word-to-PDF stand-in: the PDF holds the document's bytes; a document starting with FAIL, SLOW or
// NONE makes it fail, outlast the time limit or write nothing.
const QByteArray converterScript = R"sh(#!/bin/sh
input="$1"
outdir="$2"
case "$(head -c 4 "$input")" in
FAIL) exit 3 ;;
SLOW) exec sleep 60 ;;
NONE) exit 0 ;;
esac
{ printf '%%PDF-1.4\n'; cat "$input"; } > "$outdir/document.pdf"
)sh";

// One form-data file part: field name, filename attribute and raw content. In expectations,
// fileName holds the name the server should report after decoding.
struct FilePart {
    QByteArray name;
    QByteArray fileName;
    QByteArray content;
};

// Each part is "--" plus the boundary, a Content-Disposition line and a Content-Type line, a blank
// line, then the content and CRLF. "--boundary--" closes the body, so an empty list yields only
// the closing delimiter. Names go in unescaped, so a caller wanting quotes in a filename must
// escape them first.
QByteArray multipartBody(const QList<FilePart> &parts) {
    QByteArray body;
    for (const FilePart &part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"; filename=\"" +
                part.fileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + part.content + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

// The Content-Type matching multipartBody; rows that test other boundaries or types write their
// own header.
QByteArray formType() { return "multipart/form-data; boundary=" + boundary; }

// The exact bytes the converter script writes for a document, so a converted body can be compared
// whole.
QByteArray pdfOf(const QByteArray &document) { return "%PDF-1.4\n" + document; }

}  // namespace

// Needed so QList<FilePart> can be a QTest data column in acceptsWellFormedBodies_data.
Q_DECLARE_METATYPE(QList<FilePart>)

class TestDevServerFiles : public QObject {
    Q_OBJECT

public:
    // converterDir_ is declared before fixture_, so the temporary folder exists when
    // serverArguments writes the script into it.
    TestDevServerFiles() : fixture_(serverArguments(converterDir_)) {}

private:
    // Writes convert.sh, then passes the server a 1 MB upload limit, a converter command with
    // {input} and {outdir} for the server to fill in, and a 3000 ms converter limit. The script's
    // SLOW case sleeps 60 s, well past that limit.
    static QStringList serverArguments(const QTemporaryDir &converterDir) {
        const QString script = converterDir.filePath(QStringLiteral("convert.sh"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(converterScript);
        }
        return {QStringLiteral("--max-upload-mb"),
                QString::number(uploadLimitMb),
                QStringLiteral("--converter"),
                QStringLiteral("/bin/sh \"%1\" {input} {outdir}").arg(script),
                QStringLiteral("--converter-timeout-ms"),
                QStringLiteral("3000")};
    }

    DevServerProcess &server() { return fixture_.server(); }
    QUrl apiUrl(const QString &path) const { return QUrl(fixture_.baseUrl() + path); }
    // Answers an empty array when the sign-in reply has no accessToken, which init rejects.
    QByteArray tokenOf(const QString &mobile) {
        return server().signIn(mobile).value(QStringLiteral("accessToken")).toString().toUtf8();
    }

    // An empty token means "use token_", so this helper can never send an empty Authorization;
    // requiresSignIn sets its own header through server().send.
    Reply post(const QString &path, const QByteArray &contentType, const QByteArray &body,
               const QByteArray &token = {}) {
        return server().send("POST", apiUrl(path), body,
                             {{"Content-Type", contentType}, {"Authorization", token.isEmpty() ? token_ : token}});
    }

    // Same token rule as post; the body is always empty.
    Reply get(const QString &path, const QByteArray &token = {}) {
        return server().send("GET", apiUrl(path), {}, {{"Authorization", token.isEmpty() ? token_ : token}});
    }

    // Uploads one file and answers the record in the envelope's data.
    QJsonObject upload(const QByteArray &fileName, const QByteArray &content, const QByteArray &token = {}) {
        // The part is named "file", the field the single-upload endpoint reads. On an error reply
        // data is not an object, so the result is empty and idOf then gives an empty string.
        const Reply reply = post(uploadPath, formType(), multipartBody({{"file", fileName, content}}), token);
        return reply.envelope().value(QStringLiteral("data")).toObject();
    }

    // Uploads are stored in the "files" subfolder of the server's data directory.
    QString filesDirectory() { return QDir(server().dataDirectory()).filePath(QStringLiteral("files")); }
    // Only regular files are listed; tests take this list before and after a request to prove
    // nothing was written.
    QStringList storedFiles() { return QDir(filesDirectory()).entryList(QDir::Files); }

    // Host and port come from the base URL; the connection gets up to 5 s.
    bool connectTo(QTcpSocket &socket) {
        const QUrl url = apiUrl(QString());
        socket.connectToHost(url.host(), quint16(url.port()));
        return socket.waitForConnected(5000);
    }

    // A raw request line carries only the path, so any path prefix in the base URL must be put
    // before the endpoint path by hand.
    QByteArray apiPath(const QString &path) const { return QUrl(fixture_.baseUrl()).path().toUtf8() + path.toUtf8(); }

    // Only the head of an upload, announcing bodyBytes. The caller chooses whether a body follows,
    // so a head can promise a body that never arrives. Host is a dummy value.
    QByteArray uploadHead(qint64 bodyBytes) const {
        return "POST " + apiPath(uploadPath) + " HTTP/1.1\r\nHost: x\r\nAuthorization: " + token_ +
               "\r\nContent-Type: " + formType() + "\r\nContent-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n";
    }

    // Writes a request on the connection and answers the status line of the whole response that
    // follows; empty when none came.
    static QByteArray exchange(QTcpSocket &socket, const QByteArray &request) {
        // qWaitFor polls the lambda for up to 10 s. Each pass appends what has arrived, finds the
        // blank line ending the head and reads Content-Length from the head. It is done once the
        // head, the 4 separator bytes and the declared length are in: a head ending at offset 100
        // with Content-Length 20 is complete at 124 bytes. A response without Content-Length never
        // completes, so the result is empty.
        static const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"));
        socket.write(request);
        QByteArray answer;
        const bool complete = QTest::qWaitFor(
            [&] {
                answer += socket.readAll();
                const qsizetype headEnd = answer.indexOf("\r\n\r\n");
                const auto match = length.match(QString::fromLatin1(answer.left(headEnd)));
                return headEnd >= 0 && match.hasMatch() &&
                       answer.size() >= headEnd + 4 + match.captured(1).toLongLong();
            },
            10000);
        // Only the status line is returned, e.g. "HTTP/1.1 404 Not Found".
        return complete ? answer.left(answer.indexOf("\r\n")) : QByteArray();
    }

    // Empty when the record has no fileId, as after a failed upload.
    static QString idOf(const QJsonObject &record) { return record.value(QStringLiteral("fileId")).toString(); }
    static QString messageOf(const Reply &reply) { return reply.envelope().value(QStringLiteral("msg")).toString(); }

    // Holds convert.sh for the whole run; QTemporaryDir removes the folder when the test object is
    // destroyed.
    QTemporaryDir converterDir_;
    DevServerFixture fixture_;
    // Filled by init for each row; post and get fall back to it.
    QByteArray token_;

private Q_SLOTS:
    // Runs once; stops the run early if the temporary folder could not be created or the fixture
    // fails.
    void initTestCase() {
        QVERIFY(converterDir_.isValid());
        QVERIFY(fixture_.initTestCase());
    }
    // Runs before every test and every data row, so each one starts with a fresh sign-in.
    void init() {
        fixture_.init();
        token_ = tokenOf(DevServerProcess::demoMobile);
        QVERIFY(!token_.isEmpty());
    }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void acceptsWellFormedBodies_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<FilePart>>("expected");

        // 13 bytes with a NUL, CR/LF pairs and a "--" line; the explicit length keeps the bytes
        // after the NUL, and the parser has to split on the boundary, not on line ends.
        const QByteArray binary("\x00\x01\r\n\r\n--\r\n\xff\xfe\r", 13);
        // Only a whole boundary at the start of a line, followed by a line end or "--", ends a part.
        const QByteArray lookalike =
            "x--" + boundary + "\r\n--" + boundary + "X\r\n--" + boundary.chopped(1) + "\r\n-- " + boundary + "\r\n";
        // Non-ASCII text and PNG signature bytes must both come back unchanged.
        QTest::newRow("two parts") << formType()
                                   << multipartBody({{"files", "a.txt", "甲"}, {"files", "b.png", "\x89PNG"}})
                                   << QList<FilePart>{{"files", "a.txt", "甲"}, {"files", "b.png", "\x89PNG"}};
        QTest::newRow("binary with CR and LF inside")
            << formType() << multipartBody({{"files", "c.bin", binary}}) << QList<FilePart>{{"files", "c.bin", binary}};
        QTest::newRow("empty content") << formType() << multipartBody({{"files", "empty.txt", ""}})
                                       << QList<FilePart>{{"files", "empty.txt", ""}};
        // The filename holds backslash-escaped quotes and a semicolon inside the quotes. The
        // expected name has the quotes unescaped and keeps the semicolon, so parameters must not
        // be split inside a quoted string. The closing delimiter also has no trailing CRLF.
        QTest::newRow("quoted name with escaped quotes")
            << formType()
            << "--" + boundary +
                   "\r\nContent-Disposition: form-data; name=\"files\"; filename=\"say \\\"hi\\\"; ok.txt\"\r\n\r\n"
                   "x\r\n--" +
                   boundary + "--"
            << QList<FilePart>{{"files", "say \"hi\"; ok.txt", "x"}};
        // %22 must decode to a quote; %0D%0A decodes to a line end that is then removed from the
        // name.
        QTest::newRow("UTF-8 name with the escapes browsers write")
            << formType()
            << "--" + boundary +
                   "\r\nContent-Disposition: form-data; name=\"files\"; "
                   "filename=\"回单 %22终版%22%0D%0A.txt\"\r\n\r\nz\r\n--" +
                   boundary + "--"
            << QList<FilePart>{{"files", "回单 \"终版\".txt", "z"}};  // line ends decoded, then dropped
        // With both filename and filename* present, the expected name is the percent-decoded UTF-8
        // filename* value, not the fallback.
        QTest::newRow("encoded name preferred")
            << formType()
            << "--" + boundary +
                   "\r\nContent-Disposition: form-data; name=\"files\"; filename=\"fallback.txt\"; "
                   "filename*=UTF-8''%E8%BF%98%E6%AC%BE%20%E5%87%AD%E8%AF%81.txt\r\n\r\ny\r\n--" +
                   boundary + "--"
            << QList<FilePart>{{"files", "还款 凭证.txt", "y"}};
        // The boundary sits quoted, holds a space and a colon and follows another parameter. The
        // text before the first delimiter and after the last one is ignored, and unquoted name and
        // filename values are accepted.
        QTest::newRow("quoted boundary, preamble and epilogue")
            << QByteArray("multipart/form-data; charset=utf-8; boundary=\"quoted boundary:1\"")
            << QByteArray(
                   "preamble\r\n--quoted boundary:1\r\nContent-Disposition: form-data; name=files; "
                   "filename=plain.txt\r\n\r\nz\r\n--quoted boundary:1--\r\nepilogue")
            << QList<FilePart>{{"files", "plain.txt", "z"}};
        QTest::newRow("boundary-like text inside content")
            << formType() << multipartBody({{"files", "d.txt", lookalike}})
            << QList<FilePart>{{"files", "d.txt", lookalike}};
        // A field without a filename is skipped; only the file part comes back as a record.
        QTest::newRow("other fields ignored")
            << formType()
            << "--" + boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n" +
                   multipartBody({{"files", "e.txt", "e"}})
            << QList<FilePart>{{"files", "e.txt", "e"}};
    }

    // Every file of the body is stored and previews as the very bytes that were sent.
    void acceptsWellFormedBodies() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QList<FilePart>, expected);

        // Records come back in the order of the parts; the loop compares name, size and previewed
        // bytes index by index.
        const Reply reply = post(multiUploadPath, contentType, body);
        QCOMPARE(reply.status, 200);
        const QJsonArray records = reply.envelope().value(QStringLiteral("data")).toArray();
        QCOMPARE(records.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QJsonObject record = records[i].toObject();
            QCOMPARE(record.value(QStringLiteral("fileName")).toString(), QString::fromUtf8(expected[i].fileName));
            QCOMPARE(record.value(QStringLiteral("fileSize")).toInteger(), expected[i].content.size());
            QCOMPARE(get(previewPath + idOf(record)).body, expected[i].content);
        }
    }

    void refusesMalformedBodies_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");

        // A whole valid body; part below is one part without its closing CRLF or delimiter.
        const QByteArray good = multipartBody({{"file", "a.txt", "content"}});
        const QByteArray part = "--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"file\"; "
                                "filename=\"a.txt\"\r\n\r\ncontent";
        QTest::newRow("missing boundary") << uploadPath << QByteArray("multipart/form-data") << good;
        QTest::newRow("not a form") << uploadPath << QByteArray("application/json") << good;
        QTest::newRow("empty body") << uploadPath << formType() << QByteArray();
        // Half the body, ending inside the content.
        QTest::newRow("truncated inside a part") << uploadPath << formType() << good.left(good.size() / 2);
        QTest::newRow("no closing delimiter") << uploadPath << formType() << part + "\r\n";
        // The delimiter is followed by neither a line end nor "--", so the body never ends.
        QTest::newRow("delimiter cut short") << uploadPath << formType() << part + "\r\n--" + boundary;
        QTest::newRow("headers never end")
            << uploadPath << formType() << "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"";
        QTest::newRow("part without a name")
            << uploadPath << formType()
            << "--" + boundary + "\r\nContent-Disposition: form-data; filename=\"a.txt\"\r\n\r\nx\r\n--" + boundary +
                   "--";
        QTest::newRow("part without headers")
            << uploadPath << formType() << "--" + boundary + "\r\n\r\nx\r\n--" + boundary + "--";
        // chopped(4) strips "--\r\n" from a complete body, leaving "--boundary", and the added
        // CRLF turns it into the start of an unfinished second part. The first part is complete,
        // yet storedFiles must not change.
        QTest::newRow("second part truncated")
            << multiUploadPath << formType() << multipartBody({{"files", "a.txt", "a"}}).chopped(4) + "\r\n" + part;
        // Drops the last 10 bytes, cutting into the closing delimiter; the recognition endpoint
        // must refuse this like the upload endpoints.
        QTest::newRow("recognition of a truncated body") << ocrPath << formType() << good.left(good.size() - 10);
    }

    void refusesMalformedBodies() {
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // Snapshot to prove a refused body leaves nothing in the files folder.
        const QStringList before = storedFiles();

        const Reply reply = post(path, contentType, body);

        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 400);
        QCOMPARE(messageOf(reply), badFormMessage);
        QCOMPARE(storedFiles(), before);
    }

    void previewsWithTheKindOfFile_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("contentType");

        QTest::newRow("png") << QByteArray("proof.png") << QByteArray("image/png");
        QTest::newRow("jpg") << QByteArray("photo.jpg") << QByteArray("image/jpeg");
        // The extension is matched without regard to case.
        QTest::newRow("jpeg in capitals") << QByteArray("photo.JPEG") << QByteArray("image/jpeg");
        QTest::newRow("pdf") << QByteArray("协议.pdf") << QByteArray("application/pdf");
        QTest::newRow("txt") << QByteArray("note.txt") << QByteArray("text/plain; charset=utf-8");
        QTest::newRow("doc") << QByteArray("old.doc") << QByteArray("application/msword");
        QTest::newRow("docx") << QByteArray("new.docx")
                              << QByteArray("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        QTest::newRow("other") << QByteArray("data.zip") << QByteArray("application/octet-stream");
        // With no extension the type falls back to application/octet-stream, as for unknown ones.
        QTest::newRow("no extension") << QByteArray("README") << QByteArray("application/octet-stream");
    }

    // The record's address is the preview, which answers the uploaded bytes as their kind.
    void previewsWithTheKindOfFile() {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, contentType);
        const QByteArray content = "bytes of " + fileName + "\r\n\x00\xff";

        const QJsonObject record = upload(fileName, content);
        QVERIFY(!idOf(record).isEmpty());
        // fileUrl is the base URL, the preview path and the id; the preview below is fetched
        // through that URL itself.
        QCOMPARE(record.value(QStringLiteral("fileUrl")).toString(), fixture_.baseUrl() + previewPath + idOf(record));
        // Only presence is checked; the time format is not.
        QVERIFY(!record.value(QStringLiteral("createTime")).toString().isEmpty());
        const Reply preview = server().send("GET", QUrl(record.value(QStringLiteral("fileUrl")).toString()), {},
                                            {{"Authorization", token_}});

        QCOMPARE(preview.status, 200);
        QCOMPARE(preview.contentType, contentType);
        QCOMPARE(preview.body, content);
    }

    void namesDownloadsSafely_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("plainName");

        QTest::newRow("ascii") << QByteArray("report.pdf") << QByteArray("report.pdf");
        // Four characters become four underscores, one per character rather than one per UTF-8
        // byte.
        QTest::newRow("chinese") << QByteArray("还款协议.pdf") << QByteArray("____.pdf");
        // The name goes out backslash-escaped inside the quoted filename; the server unescapes the
        // quotes, and the plain name has each quote as an underscore.
        QTest::newRow("quotes") << QByteArray("say \\\"hi\\\".txt") << QByteArray("say _hi_.txt");
    }

    // The header keeps one quoted ASCII name and the exact name encoded, whatever the name holds.
    void namesDownloadsSafely() {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, plainName);

        const QJsonObject record = upload(fileName, "x");
        const QByteArray disposition = get(previewPath + idOf(record)).header("Content-Disposition");

        // The filename* value is built from the fileName the server reported, percent-encoded by
        // toPercentEncoding, so it depends only on the stored name.
        QCOMPARE(disposition, "inline; filename=\"" + plainName + "\"; filename*=UTF-8''" +
                                  record.value(QStringLiteral("fileName")).toString().toUtf8().toPercentEncoding());
    }

    void storesUnderGeneratedIds_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QString>("shownName");

        // Directory parts are stripped from the name whichever slash they use.
        QTest::newRow("parent folders") << QByteArray("../../evil.png") << QStringLiteral("evil.png");
        // In C++ this literal is "..\\..\\evil.png" on the wire, which the quoted-string parser
        // unescapes to single backslashes.
        QTest::newRow("windows folders") << QByteArray("..\\\\..\\\\evil.png") << QStringLiteral("evil.png");
        // Sent with single backslashes, unescaped, as browsers send them.
        QTest::newRow("windows folders as browsers send them")
            << QByteArray("..\\..\\回单.txt") << QStringLiteral("回单.txt");
        QTest::newRow("absolute path") << QByteArray("/etc/evil.png") << QStringLiteral("evil.png");
        // A name of only dots has nothing left, so the shown name becomes "file".
        QTest::newRow("only dots") << QByteArray("..") << QStringLiteral("file");
        QTest::newRow("plain name") << QByteArray("evil.png") << QStringLiteral("evil.png");
    }

    // The client's name never becomes a path: the file lies in the files folder under its new id.
    void storesUnderGeneratedIds() {
        QFETCH(QByteArray, fileName);
        QFETCH(QString, shownName);

        const QJsonObject record = upload(fileName, "evil");
        const QString id = idOf(record);

        // The id is 32 lowercase hex characters, which gives it no room for path separators or
        // dots.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch(), qPrintable(id));
        QCOMPARE(record.value(QStringLiteral("fileName")).toString(), shownName);
        // The file lies under its id, not its shown name, and none of the paths that joining the
        // client's name to the data folder would give exist.
        QVERIFY(storedFiles().contains(id));
        QVERIFY(!storedFiles().contains(shownName));
        const QDir dataDir(server().dataDirectory());
        for (const QString &escaped : {QStringLiteral("evil.png"), QStringLiteral("../evil.png"),
                                       QStringLiteral("../../evil.png"), QStringLiteral("files/evil.png")}) {
            QVERIFY2(!QFile::exists(dataDir.filePath(escaped)), qPrintable(escaped));
        }
    }

    void uploadsSeveralFilesAtOnce() {
        const QList<FilePart> parts{{"files", "1.png", "one"}, {"files", "2.pdf", "two"}, {"files", "3.txt", "three"}};

        const QJsonArray records =
            post(multiUploadPath, formType(), multipartBody(parts)).envelope().value(QStringLiteral("data")).toArray();

        QCOMPARE(records.size(), 3);
        QStringList ids;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QJsonObject record = records[i].toObject();
            // Compares with the name's last three characters; this works here because every suffix
            // in parts has three letters.
            QCOMPARE(record.value(QStringLiteral("fileSuffix")).toString(),
                     QString::fromUtf8(parts[i].fileName).right(3));
            QCOMPARE(get(previewPath + idOf(record)).body, parts[i].content);
            ids.append(idOf(record));
        }
        // Three distinct ids, so no upload overwrote another.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
    }

    void refusesAFormWithoutFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("upload") << uploadPath;
        QTest::newRow("multi-upload") << multiUploadPath;
        QTest::newRow("recognition") << ocrPath;
    }

    void refusesAFormWithoutFiles() {
        QFETCH(QString, path);
        const QStringList before = storedFiles();

        // No endpoint reads the field "other", so the form counts as having no files even though
        // it carries one part.
        const Reply reply = post(path, formType(), multipartBody({{"other", "a.txt", "a"}}));

        QCOMPARE(reply.status, 400);
        QCOMPARE(messageOf(reply), QStringLiteral("请选择要上传的文件"));
        QCOMPARE(storedFiles(), before);
    }

    void decidesByUser_data() {
        QTest::addColumn<QString>("actor");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("uploader previews") << DevServerProcess::demoMobile << previewPath << true;
        QTest::newRow("another user previews") << otherMobile << previewPath << true;
        QTest::newRow("uploader deletes") << DevServerProcess::demoMobile << deletePath << true;
        QTest::newRow("another user deletes") << otherMobile << deletePath << false;
    }

    // Any signed-in user sees a file (members show each other's attachments); only its uploader
    // deletes it.
    void decidesByUser() {
        QFETCH(QString, actor);
        QFETCH(QString, action);
        QFETCH(bool, allowed);
        const QString id = idOf(upload("shared.png", "shared"));
        // The uploader reuses token_; another user signs in.
        const QByteArray actorToken = actor == DevServerProcess::demoMobile ? token_ : tokenOf(actor);

        const Reply reply = get(action + id, actorToken);

        // Both preview rows are allowed, so only the body is checked.
        if (action == previewPath) {
            QCOMPARE(reply.body == "shared", allowed);
            return;
        }
        // A refused delete answers like an unknown id, with the missing-file message.
        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt() == 200, allowed);
        QCOMPARE(messageOf(reply), allowed ? QStringLiteral("操作成功") : missingFileMessage);
        // After an allowed delete the file is gone and its preview is 404; after a refused one
        // both remain.
        QCOMPARE(storedFiles().contains(id), !allowed);
        QCOMPARE(get(previewPath + id).status, allowed ? 404 : 200);
    }

    void answersMissingFiles_data() {
        QTest::addColumn<QString>("path");

        QTest::newRow("preview of an unknown id") << previewPath + QStringLiteral("0123456789abcdef0123456789abcdef");
        // The percent-encoded slash must be taken as part of an unknown id, never as a path out of
        // the files folder.
        QTest::newRow("preview of a path") << previewPath + QStringLiteral("..%2Fdevserver.sqlite");
        // No id at all still answers the missing-file message with 404.
        QTest::newRow("preview without id") << previewPath;
        QTest::newRow("conversion of an unknown id") << convertPath + QStringLiteral("nothing-here");
    }

    void answersMissingFiles() {
        QFETCH(QString, path);

        const Reply reply = get(path);

        QCOMPARE(reply.status, 404);
        QCOMPARE(messageOf(reply), missingFileMessage);
    }

    void deletedFilesAreGone() {
        const QString id = idOf(upload("gone.txt", "gone"));
        QVERIFY(storedFiles().contains(id));

        QCOMPARE(get(deletePath + id).envelope().value(QStringLiteral("code")).toInt(), 200);

        QVERIFY(!storedFiles().contains(id));
        QCOMPARE(get(previewPath + id).status, 404);
        // A second delete of the same id answers the missing-file message.
        QCOMPARE(messageOf(get(deletePath + id)), missingFileMessage);
    }

    void limitsTheBodySize_data() {
        QTest::addColumn<qint64>("contentBytes");
        QTest::addColumn<bool>("accepted");

        // 4096 bytes below the limit leaves room for the part headers and delimiters, so the whole
        // body stays under 1048576 bytes.
        QTest::newRow("below the limit") << uploadLimitBytes - 4096 << true;
        // The content alone is one byte over, so the body is over too.
        QTest::newRow("over the limit") << uploadLimitBytes + 1 << false;
        QTest::newRow("far over the limit") << 8 * uploadLimitBytes << false;
    }

    void limitsTheBodySize() {
        QFETCH(qint64, contentBytes);
        QFETCH(bool, accepted);
        const QStringList before = storedFiles();

        const Reply reply =
            post(uploadPath, formType(), multipartBody({{"file", "big.bin", QByteArray(contentBytes, 'b')}}));

        QCOMPARE(reply.status, accepted ? 200 : 413);
        QCOMPARE(messageOf(reply), accepted ? QStringLiteral("操作成功") : QStringLiteral("文件过大"));
        // A refused upload stores nothing; an accepted one adds exactly one file.
        QCOMPARE(storedFiles().size(), before.size() + (accepted ? 1 : 0));
    }

    // The body is never read: the answer comes while the client has sent nothing but the head.
    void refusesALargeBodyBeforeReadingIt() {
        QTcpSocket socket;
        QVERIFY(connectTo(socket));

        // The head announces 1024 times the limit, 1073741824 bytes, and nothing more is sent. The
        // status line has to arrive within exchange's 10 s, so the server must decide from
        // Content-Length alone.
        QCOMPARE(exchange(socket, uploadHead(1024 * uploadLimitBytes)), QByteArray("HTTP/1.1 413 Payload Too Large"));
    }

    // A connection that already carried a request passes the first look at its head; the body is
    // still refused once read.
    void limitsTheBodySizeOnAKeptConnection() {
        QTcpSocket socket;
        QVERIFY(connectTo(socket));
        // A complete first request on the same connection; the preview of the id "none" answers
        // 404 and the connection is kept for the next request.
        QCOMPARE(exchange(socket, "GET " + apiPath(previewPath) +
                                      "none HTTP/1.1\r\nHost: x\r\nAuthorization: " + token_ + "\r\n\r\n"),
                 QByteArray("HTTP/1.1 404 Not Found"));
        // One byte over the limit in content alone; this time head and body are sent in full
        // together.
        const QByteArray body = multipartBody({{"file", "big.bin", QByteArray(uploadLimitBytes + 1, 'b')}});
        const QStringList before = storedFiles();

        QCOMPARE(exchange(socket, uploadHead(body.size()) + body), QByteArray("HTTP/1.1 413 Payload Too Large"));
        QCOMPARE(storedFiles(), before);
    }

    void convertsWordDocuments_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failure");

        QTest::newRow("docx") << QByteArray("调解笔录.docx") << QByteArray("Word 内容") << QString();
        // The .DOC extension in capitals is taken as Word.
        QTest::newRow("doc") << QByteArray("old.DOC") << QByteArray("old Word") << QString();
        // The script's first four bytes choose its behaviour: exit code 3, a sleep past the 3000
        // ms limit, or exiting with no PDF written.
        QTest::newRow("converter fails") << QByteArray("a.docx") << QByteArray("FAIL") << conversionFailed;
        QTest::newRow("converter outlasts its time") << QByteArray("a.docx") << QByteArray("SLOW") << conversionFailed;
        QTest::newRow("converter writes no PDF") << QByteArray("a.docx") << QByteArray("NONE") << conversionFailed;
        // A .pdf file gets its own refusal message instead of the conversion failure.
        QTest::newRow("not a Word document")
            << QByteArray("a.pdf") << QByteArray("%PDF") << QStringLiteral("仅支持 Word 文档转换");
    }

    void convertsWordDocuments() {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, failure);

        // Upload and conversion in one chain; a failed upload gives an empty id, so the convert
        // path has none.
        const Reply reply = get(convertPath + idOf(upload(fileName, content)));

        if (failure.isEmpty()) {
            QCOMPARE(reply.status, 200);
            QCOMPARE(reply.contentType, QByteArray("application/pdf"));
            // On success the body is the script's output: its PDF line, then the document bytes.
            QCOMPARE(reply.body, pdfOf(content));
        } else {
            // Failures are read from the envelope code; the HTTP status is not checked here.
            QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 500);
            QCOMPARE(messageOf(reply), failure);
        }
    }

    void saysWhenNoConverterIsSet() {
        // A separate server process started with an empty --converter, apart from the fixture's
        // server; it is destroyed when the test returns.
        DevServerProcess bare;
        QVERIFY(bare.start({QStringLiteral("--converter"), QString()}));
        // token_ came from the fixture's server, so this server gets its own sign-in.
        const QByteArray token =
            bare.signIn(DevServerProcess::demoMobile).value(QStringLiteral("accessToken")).toString().toUtf8();
        const Reply uploaded =
            bare.send("POST", QUrl(bare.baseUrl() + uploadPath), multipartBody({{"file", "a.docx", "Word"}}),
                      {{"Content-Type", formType()}, {"Authorization", token}});
        const QString id = idOf(uploaded.envelope().value(QStringLiteral("data")).toObject());
        QVERIFY(!id.isEmpty());

        const Reply reply = bare.send("GET", QUrl(bare.baseUrl() + convertPath + id), {}, {{"Authorization", token}});

        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 500);
        QCOMPARE(messageOf(reply), QStringLiteral("文档转换服务不可用"));
    }

    void recognizesTextDocuments_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("caseNo");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("arriveTime");

        // Thousands separators are dropped from the amount, so 3,000.50 becomes 3000.5.
        QTest::newRow("all three lines")
            << QByteArray("还款凭证\n案件编号：AJ202611020001\n金额：3,000.50 元\n到账时间：2026-11-20 10:32:15\n")
            << QStringLiteral("AJ202611020001") << 3000.5 << QStringLiteral("2026-11-20 10:32:15");
        // Half-width colons, CRLF line ends and a different line order give the same fields.
        QTest::newRow("half-width colons and CRLF")
            << QByteArray("案件编号: AJ7\r\n到账时间: 2026-01-01\r\n金额: 12\r\n") << QStringLiteral("AJ7") << 12.0
            << QStringLiteral("2026-01-01");
        // Lines that are absent give an empty string and an amount of 0.
        QTest::newRow("some lines") << QByteArray("金额：88") << QString() << 88.0 << QString();
        QTest::newRow("text without them") << QByteArray("只是一段说明。") << QString() << 0.0 << QString();
        // The explicit length 22 keeps the bytes after the NUL. Content with a PDF signature and
        // bytes that are not UTF-8 yields nothing, though it holds a case-number line.
        QTest::newRow("not text") << QByteArray("%PDF\x00\xff\n案件编号：AJ9\n", 22) << QString() << 0.0 << QString();
    }

    void recognizesTextDocuments() {
        QFETCH(QByteArray, content);
        QFETCH(QString, caseNo);
        QFETCH(double, amount);
        QFETCH(QString, arriveTime);

        const Reply reply = post(ocrPath, formType(), multipartBody({{"file", "proof.txt", content}}));
        const QJsonObject info = reply.envelope().value(QStringLiteral("data")).toObject();

        QCOMPARE(reply.status, 200);
        // The defaults "missing" and -1 tell an absent key from an empty value, so every reply
        // must carry all three keys, empty or zero when not found.
        QCOMPARE(info.value(QStringLiteral("caseNo")).toString(QStringLiteral("missing")), caseNo);
        QCOMPARE(info.value(QStringLiteral("amount")).toDouble(-1), amount);
        QCOMPARE(info.value(QStringLiteral("arriveTime")).toString(QStringLiteral("missing")), arriveTime);
    }

    void requiresSignIn_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");

        QTest::newRow("upload") << QByteArray("POST") << uploadPath;
        QTest::newRow("multi-upload") << QByteArray("POST") << multiUploadPath;
        // receiptId names a demo file that exists, so the 401 comes from the token, not from a
        // missing file.
        QTest::newRow("delete") << QByteArray("GET") << deletePath + receiptId;
        QTest::newRow("preview") << QByteArray("GET") << previewPath + receiptId;
        QTest::newRow("conversion") << QByteArray("GET") << convertPath + receiptId;
        QTest::newRow("recognition") << QByteArray("POST") << ocrPath;
    }

    void requiresSignIn() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        const QStringList before = storedFiles();

        // Every row sends the same form body, GET rows included, and a token the server never
        // issued.
        const Reply reply = server().send(method, apiUrl(path), multipartBody({{"file", "a.txt", "a"}}),
                                          {{"Content-Type", formType()}, {"Authorization", "not-a-token"}});

        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.envelope().value(QStringLiteral("code")).toInt(), 401);
        // Even a refused upload must write nothing.
        QCOMPARE(storedFiles(), before);
    }

    void servesTheDemoFiles_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("magic");

        // Demo ids are served without uploading; only the type and the first bytes are checked.
        QTest::newRow("repayment receipt") << receiptId << QByteArray("image/png") << QByteArray("\x89PNG");
        QTest::newRow("id card") << QStringLiteral("demo-id-card-front") << QByteArray("image/png")
                                 << QByteArray("\x89PNG");
        QTest::newRow("agreement") << QStringLiteral("demo-repayment-agreement") << QByteArray("application/pdf")
                                   << QByteArray("%PDF");
        QTest::newRow("notice") << QStringLiteral("demo-mediation-notice") << QByteArray("application/pdf")
                                << QByteArray("%PDF");
    }

    void servesTheDemoFiles() {
        QFETCH(QString, id);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, magic);

        const Reply reply = get(previewPath + id);

        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, contentType);
        QVERIFY(reply.body.startsWith(magic));
    }
};

// Runs the tests under a QCoreApplication; the .moc include is needed because this .cpp file
// declares a Q_OBJECT class.
QTEST_GUILESS_MAIN(TestDevServerFiles)
#include "tst_devserver_files.moc"
