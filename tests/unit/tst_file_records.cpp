/*
 * Checks how file records are read from and written to JSON, and the helpers that turn server data
 * into local names, sizes, upload headers and image addresses. Most cases are data-driven: each
 * *_data slot lists inputs beside expected results, and the matching slot fetches them and
 * compares them row by row. Several cases feed hostile input, such as climbing paths,
 * header-breaking names and look-alike hosts. They check that the result stays inside its folder,
 * within one header line or within its own origin. Standard paths are put into Qt's test mode
 * once, before any case runs.
 */
#include "model/entity/file/common_annex.h"
#include "model/entity/file/doc_ocr_info.h"
#include "model/entity/file/file_upload_info.h"
#include "net/api/image_source.h"
#include "net/api/multipart_header.h"
#include "net/api/url_origin.h"
#include "util/file_util.h"
#include "util/json_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// QTest::addColumn and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<AnnexType>)
Q_DECLARE_METATYPE(ImageSource::Kind)

namespace {

QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Creates any missing parent folders, then fills the file with size bytes of 'x'. A failed QVERIFY
// returns from this helper only, but the test still records the failure.
void writeFile(const QString &path, qint64 size) {
    QFile file(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// API base with an explicit port. imageSource builds preview addresses under it and compares the
// origins of other addresses against it.
const QString base = QStringLiteral("https://api.example.cn:8443/api");

}  // namespace

class TestFileRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Standard locations switch to test-only folders, so any standard location used by the code
    // under test points away from a user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A non-null fileId wins. A missing or null fileId falls back to id, and with neither the
    // field stays empty.
    void uploadInfoTakesFileIdElseId_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("fileId");
        QTest::newRow("fileId only") << QByteArray(R"({"fileId":"f1"})") << std::optional<QString>("f1");
        QTest::newRow("id only") << QByteArray(R"({"id":"i1"})") << std::optional<QString>("i1");
        QTest::newRow("fileId null") << QByteArray(R"({"fileId":null,"id":"i1"})") << std::optional<QString>("i1");
        QTest::newRow("both") << QByteArray(R"({"fileId":"f1","id":"i1"})") << std::optional<QString>("f1");
        QTest::newRow("neither") << QByteArray(R"({"fileName":"a.png"})") << std::optional<QString>();
    }
    void uploadInfoTakesFileIdElseId() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, fileId);
        QCOMPARE(FileUploadInfo::fromJson(QJsonDocument::fromJson(json).object()).fileId, fileId);
    }

    // The size is read leniently: numbers are truncated, numeric text is parsed, and anything else
    // gives 0. 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row passes only
    // if the digits are not rounded through a double. 1e300 lies outside qint64 and gives 0.
    void uploadInfoReadsSizeLeniently_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("size");
        QTest::newRow("integer") << QByteArray(R"({"fileSize":2048})") << qint64(2048);
        QTest::newRow("real truncated") << QByteArray(R"({"fileSize":2048.9})") << qint64(2048);
        QTest::newRow("numeric text") << QByteArray(R"({"fileSize":"4096"})") << qint64(4096);
        QTest::newRow("other text") << QByteArray(R"({"fileSize":"big"})") << qint64(0);
        QTest::newRow("boolean") << QByteArray(R"({"fileSize":true})") << qint64(0);
        QTest::newRow("object") << QByteArray(R"({"fileSize":{}})") << qint64(0);
        QTest::newRow("null") << QByteArray(R"({"fileSize":null})") << qint64(0);
        QTest::newRow("absent") << QByteArray(R"({})") << qint64(0);
        QTest::newRow("over 4 GB") << QByteArray(R"({"fileSize":5000000000})") << qint64(5000000000);
        QTest::newRow("past 2^53 exactly")
            << QByteArray(R"({"fileSize":9007199254740993})") << qint64(9007199254740993);
        QTest::newRow("out of range") << QByteArray(R"({"fileSize":1e300})") << qint64(0);
    }
    void uploadInfoReadsSizeLeniently() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, size);
        QCOMPARE(FileUploadInfo::fromJson(QJsonDocument::fromJson(json).object()).fileSize, size);
    }

    // Text fields are strict, unlike the size: a number where a file name is expected throws
    // DecodeError.
    void uploadInfoRejectsWrongTextKinds() {
        QVERIFY_THROWS_EXCEPTION(DecodeError, FileUploadInfo::fromJson(parse(R"({"fileName":12})")));
    }

    // Each known four-digit code maps to one AnnexType and is written back unchanged. An unknown
    // or empty code reads as no type and is written back as null, so that code is not kept.
    void annexTypeCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<AnnexType>>("type");
        QTest::newRow("1111") << "1111" << std::optional<AnnexType>(AnnexType::businessLicense);
        QTest::newRow("1211") << "1211" << std::optional<AnnexType>(AnnexType::corporateIdCardFront);
        QTest::newRow("1221") << "1221" << std::optional<AnnexType>(AnnexType::corporateIdCardBack);
        QTest::newRow("1212") << "1212" << std::optional<AnnexType>(AnnexType::adminIdCardFront);
        QTest::newRow("1222") << "1222" << std::optional<AnnexType>(AnnexType::adminIdCardBack);
        QTest::newRow("unknown") << "9999" << std::optional<AnnexType>();
        QTest::newRow("empty") << "" << std::optional<AnnexType>();
    }
    void annexTypeCodes() {
        QFETCH(QString, code);
        QFETCH(std::optional<AnnexType>, type);
        QJsonObject json{{QStringLiteral("typeCode"), code}};
        const CommonAnnex annex = CommonAnnex::fromJson(json);
        QCOMPARE(annex.annexType, type);
        const QJsonValue written = annex.toJson().value(QStringLiteral("typeCode"));
        QCOMPARE(written, type ? QJsonValue(code) : QJsonValue(QJsonValue::Null));
    }

    // Unlike FileUploadInfo, an unreadable or absent size stays empty instead of becoming 0. Text
    // with a unit, such as "12 KB", counts as unreadable.
    void annexSize_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<qint64>>("size");
        QTest::newRow("number") << QByteArray(R"({"fileSize":12})") << std::optional<qint64>(12);
        QTest::newRow("real") << QByteArray(R"({"fileSize":12.8})") << std::optional<qint64>(12);
        QTest::newRow("numeric text") << QByteArray(R"({"fileSize":"12"})") << std::optional<qint64>(12);
        QTest::newRow("other text") << QByteArray(R"({"fileSize":"12 KB"})") << std::optional<qint64>();
        QTest::newRow("absent") << QByteArray(R"({})") << std::optional<qint64>();
    }
    void annexSize() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<qint64>, size);
        QCOMPARE(CommonAnnex::fromJson(QJsonDocument::fromJson(json).object()).fileSize, size);
    }

    // QJsonObject keeps its keys sorted, so the compact text is in alphabetical key order. Unset
    // fields are written as null rather than left out, and the text size "300" comes back as the
    // number 300.
    void annexWritesEveryKeyInOrder() {
        const CommonAnnex annex = CommonAnnex::fromJson(
            parse(R"({"typeCode":"1111","id":"a1","fileId":"f1","fileName":"营业执照.png","fileSize":"300"})"));
        QCOMPARE(QJsonDocument(annex.toJson()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"caseId":null,"createTime":null,"fileId":"f1","fileName":"营业执照.png",)"
                            R"("fileSize":300,"fileSuffix":null,"fileUrl":null,"id":"a1","modifyTime":null,)"
                            R"("modifyUserId":null,"modifyUserName":null,"typeCode":"1111"})"));
    }

    // The upload record takes fileId from the annex's fileId, not from its id. Name, suffix,
    // address, size and creation time are copied as they are.
    void annexBecomesUploadInfo() {
        const CommonAnnex annex = CommonAnnex::fromJson(
            parse(R"({"id":"a1","fileId":"f1","fileName":"n.pdf","fileSuffix":"pdf","fileUrl":"u",)"
                  R"("fileSize":7,"createTime":"2026-01-02 03:04:05"})"));
        const FileUploadInfo info = annex.toFileUploadInfo();
        QCOMPARE(info.fileId, std::optional<QString>("f1"));
        QCOMPARE(info.fileName, std::optional<QString>("n.pdf"));
        QCOMPARE(info.fileSuffix, std::optional<QString>("pdf"));
        QCOMPARE(info.fileUrl, std::optional<QString>("u"));
        QCOMPARE(info.fileSize, qint64(7));
        QCOMPARE(info.createTime, std::optional<QString>("2026-01-02 03:04:05"));
    }

    // A numeric text amount becomes a double, and an absent arrival time stays empty.
    void docOcrAcceptsNumericTextAmount() {
        const DocOcrInfo info = DocOcrInfo::fromJson(parse(R"({"caseNo":"(2026)01","amount":"12.5"})"));
        QCOMPARE(info.caseNo, std::optional<QString>("(2026)01"));
        QCOMPARE(info.amount, std::optional<double>(12.5));
        QCOMPARE(info.arriveTime, std::optional<QString>());
    }

    // The extension is the text after the last dot. With no dot, or with only a leading one, "pdf"
    // is returned, while a trailing dot gives an empty extension rather than the default.
    void fileExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "a.png"
                               << "png";
        QTest::newRow("several dots") << "scan.2026.01.jpeg"
                                      << "jpeg";
        QTest::newRow("no dot") << "README"
                                << "pdf";
        QTest::newRow("only a leading dot") << ".profile"
                                            << "pdf";
        QTest::newRow("empty") << ""
                               << "pdf";
        QTest::newRow("trailing dot") << "a."
                                      << "";
    }
    void fileExtension() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(FileUtil::fileExtension(name), extension);
    }

    // The unit changes only once the value is above 1024 of the current unit: 1024 stays
    // "1024.00B", 1025 gives 1025/1024 ≈ "1.00K", and 1536 gives "1.50K". G is the largest unit,
    // so 2 TiB shows as "2048.00G".
    void renderSize_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0.00B";
        QTest::newRow("1024") << qint64(1024) << "1024.00B";
        QTest::newRow("1025") << qint64(1025) << "1.00K";
        QTest::newRow("1536") << qint64(1536) << "1.50K";
        QTest::newRow("1048576") << qint64(1048576) << "1024.00K";
        QTest::newRow("1048577") << qint64(1048577) << "1.00M";
        QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3.00G";
        QTest::newRow("never past G") << qint64(2048) * 1024 * 1024 * 1024 << "2048.00G";
    }
    void renderSize() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileUtil::renderSize(bytes), text);
    }

    // Slashes, backslashes, control characters and the drive colon are expected to become "_", and
    // trailing dots and blanks are dropped. A name that is empty, blank or ".." becomes "file".
    // For example, "a\nb\r\tc\x01.txt" holds four control characters and gives "a_b__c_.txt".
    void safeFileName_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("local");
        QTest::newRow("ordinary") << "合同.pdf"
                                  << "合同.pdf";
        QTest::newRow("parent") << ".."
                                << "file";
        QTest::newRow("climbing path") << "../../.bashrc"
                                       << "_.._.bashrc";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "_etc_passwd";
        QTest::newRow("backslashes") << "..\\..\\x.exe"
                                     << "_.._x.exe";
        QTest::newRow("control characters") << QStringLiteral("a\nb\r\tc\x01.txt") << "a_b__c_.txt";
        QTest::newRow("drive") << "C:x.txt"
                               << "C_x.txt";
        QTest::newRow("trailing dots and blanks") << "x.pdf. . "
                                                  << "x.pdf";
        QTest::newRow("empty") << ""
                               << "file";
        QTest::newRow("blank") << "   "
                               << "file";
    }
    void safeFileName() {
        QFETCH(QString, server);
        QFETCH(QString, local);
        const QString name = FileUtil::safeFileName(server);
        QCOMPARE(name, local);
        // Beyond matching the expected text, the name must not be "." or "..". Joining it to /base
        // must give /base/ plus the name, left unchanged by cleanPath, so it names one entry
        // directly inside that folder.
        QVERIFY(name != QLatin1String(".") && name != QLatin1String(".."));
        QCOMPARE(QDir(QStringLiteral("/base")).filePath(name), QStringLiteral("/base/") + name);
        QCOMPARE(QDir::cleanPath(QStringLiteral("/base/") + name), QStringLiteral("/base/") + name);
    }

    // Another program's file in the shared temporary folder must survive.
    void cacheIsTheApplicationsOwn() {
        // The cache must be a folder of its own and not the system temporary folder itself, or
        // clearing it would remove other programs' files.
        const QString cache = FileUtil::cacheDirectory();
        QVERIFY(!cache.isEmpty());
        QVERIFY(QDir(cache).absolutePath() != QDir::temp().absolutePath());
        // Starting from an empty cache means the size measured below comes only from the files
        // written here.
        QDir(cache).removeRecursively();
        QTemporaryDir others;  // in the system's temporary folder
        QVERIFY(others.isValid());
        writeFile(others.filePath(QStringLiteral("keep.bin")), 10);
        writeFile(cache + QStringLiteral("/a.bin"), 1024);
        writeFile(cache + QStringLiteral("/pictures/data/b.bin"), 512);
        writeFile(cache + QStringLiteral("/.hidden"), 512);
        // 1024 + 512 + 512 = 2048 bytes, which is above 1024, so the result is "2.00K". Files in
        // nested folders and hidden files count, and the 10-byte file outside the cache does not.
        QCOMPARE(FileUtil::loadCacheFormatSize(), QStringLiteral("2.00K"));

        // Clearing must empty the cache, hidden entries included, while keeping the folder itself.
        QVERIFY(FileUtil::clearCache());
        QVERIFY(QDir(cache).exists());
        QVERIFY(QDir(cache).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(FileUtil::loadCacheFormatSize(), QStringLiteral("0.00B"));
        QVERIFY(QFile::exists(others.filePath(QStringLiteral("keep.bin"))));
    }

    // As browsers write it: the UTF-8 name, only the quote and the line ends escaped.
    void contentDisposition_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("plain") << "a.png" << QByteArray(R"(form-data; name="file"; filename="a.png")");
        // The quote, CR and LF are percent-encoded as %22, %0D and %0A, so the name can neither
        // close its quoted value nor start a new header line.
        QTest::newRow("quote and CRLF") << QStringLiteral("a\"\r\nContent-Type: x.png")
                                        << QByteArray(
                                               R"(form-data; name="file"; filename="a%22%0D%0AContent-Type: x.png")");
        QTest::newRow("backslash as it is") << "a\\b" << QByteArray(R"(form-data; name="file"; filename="a\b")");
        QTest::newRow("Chinese in UTF-8")
            << QStringLiteral("合同 (终版).pdf")
            << QStringLiteral(R"(form-data; name="file"; filename="合同 (终版).pdf")").toUtf8();
    }
    void contentDisposition() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, header);
        const QByteArray written = MultipartHeader::contentDisposition(QStringLiteral("file"), fileName);
        QCOMPARE(written, header);
        QVERIFY2(!written.contains('\r') && !written.contains('\n'), "one header line");
        QCOMPARE(written.count('"'), 4);  // two parameters, each quoted once
    }

    void imageSource_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<ImageSource::Kind>("kind");
        QTest::addColumn<QString>("where");  // the asset or file path, or the address
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<bool>("immutable");
        using K = ImageSource::Kind;
        // An empty path falls back to the default portrait asset. Assets are never fetched, so
        // they carry no token.
        QTest::newRow("empty: default portrait")
            << "" << K::asset << "assets/images/icon_avatar_def.png" << false << false;
        QTest::newRow("asset never fetched")
            << "assets/images/logo.png" << K::asset << "assets/images/logo.png" << false << false;
        // A bare id becomes the preview address under the base, with the token attached, and is
        // marked immutable. "a?b#c d" shows the id is percent-encoded as one path segment, so ?
        // and # cannot start a query or a fragment.
        QTest::newRow("bare id with the token")
            << "1234567890123456789" << K::network << base + "/file-service/file/preview/1234567890123456789" << true
            << true;
        QTest::newRow("id encoded as one segment")
            << "a?b#c d" << K::network << base + "/file-service/file/preview/a%3Fb%23c%20d" << true << true;
        // A full address on the base's own scheme, host and port gets the token but is not
        // immutable. A different host, port or scheme gets no token, and neither does a host that
        // only begins with the base's host.
        QTest::newRow("own origin address") << "https://api.example.cn:8443/other/x.png" << K::network
                                            << "https://api.example.cn:8443/other/x.png" << true << false;
        QTest::newRow("other host without the token")
            << "https://cdn.example.com/x.png" << K::network << "https://cdn.example.com/x.png" << false << false;
        QTest::newRow("other port without the token")
            << "https://api.example.cn/x.png" << K::network << "https://api.example.cn/x.png" << false << false;
        QTest::newRow("other scheme without the token")
            << "http://api.example.cn:8443/x.png" << K::network << "http://api.example.cn:8443/x.png" << false << false;
        QTest::newRow("look-alike host without the token")
            << "https://api.example.cn.evil.com:8443/x.png" << K::network
            << "https://api.example.cn.evil.com:8443/x.png" << false << false;
        QTest::newRow("local file") << "/home/u/a.png" << K::localFile << "/home/u/a.png" << false << false;
    }
    void imageSource() {
        QFETCH(QString, path);
        QFETCH(ImageSource::Kind, kind);
        QFETCH(QString, where);
        QFETCH(bool, withToken);
        QFETCH(bool, immutable);
        // Network sources are compared by their fully encoded address, the others by their path.
        // The headers must be exactly the Authorization pair, or empty.
        const ImageSource source = ImageSource::of(path, base, QStringLiteral("tok"));
        QCOMPARE(source.kind, kind);
        QCOMPARE(kind == ImageSource::Kind::network ? source.url.toString(QUrl::FullyEncoded) : source.path, where);
        QList<QPair<QByteArray, QByteArray>> token;
        if (withToken) {
            token.append(qMakePair(QByteArray("Authorization"), QByteArray("tok")));
        }
        QCOMPARE(source.headers, token);
        QCOMPARE(source.immutable, immutable);
    }

    void defaultPortOfTheSchemeIsTheSameOrigin() {
        // The https default port 443 matches an address given without a port, and host case does
        // not matter. A relative address has no origin and never matches.
        QVERIFY(UrlOrigin::same(QUrl(QStringLiteral("https://h/x")), QUrl(QStringLiteral("https://H:443/api"))));
        QVERIFY(!UrlOrigin::same(QUrl(QStringLiteral("/relative")), QUrl(QStringLiteral("https://h/api"))));
    }
};

QTEST_GUILESS_MAIN(TestFileRecords)
#include "tst_file_records.moc"
