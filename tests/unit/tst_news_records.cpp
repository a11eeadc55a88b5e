/*
 * Tests news article records: decoding, the list filter for each kind, which cover and inline
 * picture addresses may be fetched, and the queue that fetches inline pictures.
 * InformationInfo::fromJson is expected to throw DecodeError when a key has the wrong JSON kind
 * and to fill defaults for absent or null keys. InformationService::articlePictureRequest turns a
 * picture address into an HttpRequest or refuses it. InformationPictureQueue is handed a coroutine
 * fetch function. The tests give it fakes that stay suspended on a Gate until its signal fires, so
 * they can count running, waiting and arrived pictures at each step.
 */
#include "model/entity/home/information_info.h"
#include "model/entity/home/information_type.h"
#include "net/service/information_service.h"
#include "util/json_reader.h"
#include "view_model/home/information_picture_queue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorosignal.h>

namespace {

// wrongKindsFail copies this record and changes one key at a time, so each failing row differs
// from a decodable record in that key only.
const char *articleJson = R"({"id": "n1", "type": "1", "title": "调解员培训通知", "content": "<p>正文</p>",
                               "readeNum": 12, "likes": 3, "imgUrl": "demo-cover", "isLike": true, "isRead": false,
                               "createTime": "2024-03-01 09:30:00"})";

// Text that does not parse as a JSON object gives an empty object.
QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Holds the fake fetches until the test lets them answer.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // Every fetch suspended on the gate resumes at one emission; a fetch that starts after it
    // waits for the next one.
    void opened();
};

// Notes each address asked for and answers it (its own address as the bytes) when the gate opens.
InformationPictureQueue::Fetch gatedFetch(Gate &gate, QStringList &started) {
    // The gate and the list are captured by reference, so both must outlive every fetch made from
    // this function; the owner argument is ignored.
    return [&gate, &started](QUrl address, QObject *) -> QCoro::Task<QByteArray> {
        started << address.toString();
        co_await qCoro(&gate, &Gate::opened);
        co_return address.toString().toUtf8();
    };
}

}  // namespace

class TestNewsRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void articleDecodes() {
        const InformationInfo article = InformationInfo::fromJson(object(articleJson));
        QCOMPARE(article.id, QStringLiteral("n1"));
        QCOMPARE(article.type, QStringLiteral("1"));
        QCOMPARE(article.readeNum, 12);
        QCOMPARE(article.likes, 3);
        QVERIFY(article.isLike);
        QVERIFY(!article.isRead);
        // The date part of createTime, the reading count and the like count are joined by the
        // given separator, so two separators give two layouts of the same fields.
        QCOMPARE(article.summaryLine(QStringLiteral("    ")), QStringLiteral("2024-03-01    12阅读    3赞"));
        QCOMPARE(article.summaryLine(QStringLiteral("   ")), QStringLiteral("2024-03-01   12阅读   3赞"));
    }

    void absentOrNullKeysGiveTheirDefaults_data() {
        QTest::addColumn<QJsonValue>("missing");
        // Undefined stands for a key left out, while a default QJsonValue is JSON null.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null") << QJsonValue();
    }
    void absentOrNullKeysGiveTheirDefaults() {
        QFETCH(QJsonValue, missing);
        QJsonObject json{{QStringLiteral("id"), QStringLiteral("n2")}};
        // Only id is kept in both rows, because wrongKindsFail shows that its absence throws.
        if (!missing.isUndefined()) {
            for (const char *key :
                 {"type", "title", "content", "readeNum", "likes", "imgUrl", "isLike", "isRead", "createTime"}) {
                json.insert(QLatin1String(key), missing);
            }
        }
        const InformationInfo article = InformationInfo::fromJson(json);
        QCOMPARE(article.type, QString());
        QCOMPARE(article.title, QString());
        QCOMPARE(article.content, QString());
        QCOMPARE(article.readeNum, 0);
        QCOMPARE(article.likes, 0);
        QVERIFY(!article.isLike);
        QVERIFY(!article.isRead);
        QVERIFY(!article.coverPath());
        // With no createTime, the line begins with the separator itself.
        QCOMPARE(article.summaryLine(QStringLiteral(" ")), QStringLiteral(" 0阅读 0赞"));
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // id is the only key that must be present; the other rows keep it and give one key a value
        // of a kind that does not match.
        QTest::newRow("id absent") << "id" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("id a number") << "id" << QJsonValue(7);
        QTest::newRow("title a number") << "title" << QJsonValue(1);
        QTest::newRow("content an object") << "content" << QJsonValue(QJsonObject());
        // readeNum must be an integer number, so neither 2.5 nor the text 12 is accepted.
        QTest::newRow("readings a decimal") << "readeNum" << QJsonValue(2.5);
        QTest::newRow("readings a text") << "readeNum" << QJsonValue(QStringLiteral("12"));
        QTest::newRow("likes a boolean") << "likes" << QJsonValue(true);
        QTest::newRow("liked a text") << "isLike" << QJsonValue(QStringLiteral("true"));
        QTest::newRow("read a number") << "isRead" << QJsonValue(1);
        QTest::newRow("cover a number") << "imgUrl" << QJsonValue(3);
    }
    void wrongKindsFail() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject json = object(articleJson);
        // Removing the key first and inserting only a defined value makes the Undefined row leave
        // the key out.
        json.remove(key);
        if (!value.isUndefined()) {
            json.insert(key, value);
        }
        QVERIFY_THROWS_EXCEPTION(DecodeError, InformationInfo::fromJson(json));
    }

    void listsAskForTheirKind() {
        // Recommended articles are listed with no type filter, while notices ask for type 1.
        QCOMPARE(informationSearchType(InformationType::recommend), std::nullopt);
        QCOMPARE(informationSearchType(InformationType::notice), std::optional(QStringLiteral("1")));
    }

    // Only what the shared picture view fetches from the network is shown as a cover.
    void coversComeFromTheNetworkOnly_data() {
        // A stored file id and http or https addresses are accepted. Local paths, other schemes,
        // anything beginning with assets (even assetsLogo) and the empty text are not.
        QTest::addColumn<QString>("imgUrl");
        QTest::addColumn<bool>("shown");
        QTest::newRow("stored file id") << "demo-cover" << true;
        QTest::newRow("web address") << "https://example.com/cover.png" << true;
        QTest::newRow("plain web address") << "http://example.com/cover.png" << true;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("relative path") << "covers/a.png" << false;
        QTest::newRow("file address") << "file:///tmp/a.png" << false;
        QTest::newRow("resource") << "qrc:/images/logo.png" << false;
        QTest::newRow("asset") << "assets/images/logo.png" << false;
        QTest::newRow("asset-like id") << "assetsLogo" << false;
        QTest::newRow("empty") << "" << false;
    }
    void coversComeFromTheNetworkOnly() {
        QFETCH(QString, imgUrl);
        QFETCH(bool, shown);
        InformationInfo article;
        article.imgUrl = imgUrl;
        QCOMPARE(article.coverPath().has_value(), shown);
    }

    // Pictures below the base address carry the token; web pictures do not; nothing else is fetched.
    void articlePicturesAreAskedForByTheirAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("anonymous");
        // A path, with or without its leading slash, goes into path with one, leaves url empty and
        // is not anonymous, so it carries the token. A web address goes into url as it is and is
        // anonymous.
        QTest::newRow("below the base") << "/file-service/file/preview/p1" << true << "/file-service/file/preview/p1"
                                        << "" << false;
        QTest::newRow("below the base, no slash") << "static/p1.png" << true << "/static/p1.png"
                                                  << "" << false;
        QTest::newRow("web") << "https://cdn.example.com/a.png" << true << ""
                             << "https://cdn.example.com/a.png" << true;
        QTest::newRow("plain web") << "http://127.0.0.1:8080/a.png" << true << ""
                                   << "http://127.0.0.1:8080/a.png" << true;
        QTest::newRow("file") << "file:///tmp/a.png" << false << ""
                              << "" << false;
        QTest::newRow("resource") << "qrc:/images/logo.png" << false << ""
                                  << "" << false;
        // Refused: a scheme-relative address with a host, a drive letter, a data address and an
        // http address with no host.
        QTest::newRow("no scheme, a host") << "//example.com/a.png" << false << ""
                                           << "" << false;
        QTest::newRow("drive letter") << "C:/Windows/a.png" << false << ""
                                      << "" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false << ""
                              << "" << false;
        QTest::newRow("web without host") << "http:a.png" << false << ""
                                          << "" << false;
    }
    void articlePicturesAreAskedForByTheirAddress() {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        QFETCH(QString, path);
        QFETCH(QString, url);
        QFETCH(bool, anonymous);
        const std::optional<HttpRequest> request = InformationService::articlePictureRequest(QUrl(address));
        QCOMPARE(request.has_value(), fetched);
        if (request) {
            QCOMPARE(request->path, path);
            QCOMPARE(request->url, url.isEmpty() ? QUrl() : QUrl(url));
            QCOMPARE(request->anonymous, anonymous);
            // Every fetched picture asks for raw bytes.
            QCOMPARE(request->responseType, HttpRequest::ResponseType::bytes);
        }
    }

    // At most four pictures are fetched at a time; each address once until the next article.
    void pictureFetchesAreCapped() {
        Gate gate;
        QStringList started;
        InformationPictureQueue queue(gatedFetch(gate, started));
        QSignalSpy arrived(&queue, &InformationPictureQueue::arrived);
        for (int i = 1; i <= 6; ++i) {
            queue.request(QUrl(QStringLiteral("/p%1.png").arg(i)));
        }
        // Asking again for /p1.png while it runs neither starts a fetch nor joins the waiting
        // list, so the counts stay at four running and two waiting.
        queue.request(QUrl(QStringLiteral("/p1.png")));
        QCOMPARE(started.size(), InformationPictureQueue::defaultMaxRunning);
        QCOMPARE(queue.waiting(), 2);

        Q_EMIT gate.opened();  // the first four answer; the last two start
        QVERIFY(QTest::qWaitFor([&] { return arrived.size() == 4; }));
        QCOMPARE(started.size(), 6);
        // The first emission was spent on the first four fetches, so the two that started
        // afterwards need a second one.
        Q_EMIT gate.opened();
        QVERIFY(QTest::qWaitFor([&] { return arrived.size() == 6; }));
        QCOMPARE(queue.running(), 0);
        // Each fake answers with its own address as bytes, so the sixth arrival carrying /p6.png
        // shows that the last picture requested arrived last.
        QCOMPARE(arrived.at(5).at(1).toByteArray(), QByteArray("/p6.png"));
    }

    // The pictures of a previous article are aborted and never arrive for the next one, which has
    // every slot at once and may ask for them again.
    void clearingDropsTheAnswersOfThePreviousArticle() {
        Gate gate;
        int fetches = 0;
        QList<QPointer<QObject>> abortWith;
        // The fake records each owner object, so the test can see whether clearing destroys it.
        InformationPictureQueue queue([&](QUrl, QObject *owner) -> QCoro::Task<QByteArray> {
            ++fetches;
            abortWith << owner;
            co_await qCoro(&gate, &Gate::opened);
            co_return QByteArray("picture");
        });
        QSignalSpy arrived(&queue, &InformationPictureQueue::arrived);
        for (int i = 1; i <= InformationPictureQueue::defaultMaxRunning; ++i) {
            queue.request(QUrl(QStringLiteral("/old%1.png").arg(i)));
        }
        queue.clear();
        // clear destroys the owner handed to the first old fetch, and the QPointer sees this as
        // null.
        QVERIFY(abortWith.first().isNull());
        // After clear an old address may be asked for again and starts a fresh fetch at once:
        // fetches reach five, but only this one is running.
        queue.request(QUrl(QStringLiteral("/old1.png")));
        QCOMPARE(fetches, InformationPictureQueue::defaultMaxRunning + 1);
        QCOMPARE(queue.running(), 1);
        QVERIFY(!abortWith.last().isNull());
        // The old fetches resume too, but only the new one produces an arrival.
        Q_EMIT gate.opened();
        QVERIFY(QTest::qWaitFor([&] { return queue.running() == 0; }));
        QCOMPARE(arrived.size(), 1);
    }

    void aFailedFetchArrivesEmpty() {
        // The throw sits in a coroutine body, because co_return makes it one, so the exception
        // surfaces when the task is awaited rather than inside the call.
        InformationPictureQueue queue([](QUrl, QObject *) -> QCoro::Task<QByteArray> {
            throw DecodeError(QStringLiteral("refused"));
            co_return QByteArray();
        });
        QSignalSpy arrived(&queue, &InformationPictureQueue::arrived);
        queue.request(QUrl(QStringLiteral("/p.png")));
        // The empty arrival is already counted when request returns, with no event-loop turn, and
        // the slot is free again.
        QCOMPARE(arrived.size(), 1);
        QVERIFY(arrived.first().at(1).toByteArray().isEmpty());
        QCOMPARE(queue.running(), 0);
    }

    // An address that must not be fetched never enters the queue, even behind running fetches: it
    // arrives empty once the caller has returned.
    void refusedAddressesArriveEmptyWithoutAFetch() {
        Gate gate;
        QStringList started;
        InformationPictureQueue queue(gatedFetch(gate, started));
        QSignalSpy arrived(&queue, &InformationPictureQueue::arrived);
        // Filling every slot first shows that refused addresses do not queue behind running
        // fetches.
        for (int i = 1; i <= InformationPictureQueue::defaultMaxRunning; ++i) {
            queue.request(QUrl(QStringLiteral("/p%1.png").arg(i)));
        }
        const QList<QUrl> refused{QUrl(QStringLiteral("file:///etc/passwd")), QUrl(QStringLiteral("qrc:/logo.png"))};
        for (const QUrl &address : refused) {
            queue.request(address);
        }
        // Nothing arrives during the request calls; the empty answers come on a later event-loop
        // turn, in the order they were asked for.
        QCOMPARE(queue.waiting(), 0);
        QCOMPARE(arrived.size(), 0);
        QVERIFY(QTest::qWaitFor([&] { return arrived.size() == refused.size(); }));
        for (int i = 0; i < refused.size(); ++i) {
            QCOMPARE(arrived.at(i).at(0).toUrl(), refused.at(i));
            QVERIFY(arrived.at(i).at(1).toByteArray().isEmpty());
        }
        QCOMPARE(started.size(), InformationPictureQueue::defaultMaxRunning);
        // Opening the gate lets the four fetches finish, so none is left suspended on the gate and
        // list it captured by reference when the test returns.
        Q_EMIT gate.opened();
        QVERIFY(QTest::qWaitFor([&] { return queue.running() == 0; }));
    }
};

// Creates a QCoreApplication and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestNewsRecords)
#include "tst_news_records.moc"
