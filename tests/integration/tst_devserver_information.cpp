/*
 * Runs the devserver's article endpoints and checks paging of the two kinds, lookups by id,
 * reading and like counters, seeded marks, body pictures, the request log and covers.
 * DevServerFixture owns the server process, and SignedInCalls sends each request with the token of
 * the mobile it is given; these tests expect an empty mobile to arrive without a token. The
 * helpers page, article and allOf wrap those calls and unwrap the envelope's data. The counter
 * tests compare values read before and after their own calls within one slot.
 */
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/signed_in_calls.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

namespace {

using namespace DemoPeople;
using Reply = DevServerProcess::Reply;

// The by-id, read and like paths take an article id appended; the read and like paths then take
// "/true" or "/false".
const QString listPath = QStringLiteral("/user-service/informationI/loadInformationByPageDesc");
const QString byIdPath = QStringLiteral("/user-service/informationI/getInformationById/");
const QString readPath = QStringLiteral("/user-service/informationI/updateReadeNum/");
const QString likePath = QStringLiteral("/user-service/informationI/updateLikes/");
const QString previewPath = QStringLiteral("/file-service/file/preview/");
// The outcome text the server gives for an article id it does not know; three tests compare
// against it.
const QString unknownArticle = QStringLiteral("资讯不存在");

QString key(const char *name) { return QString::fromLatin1(name); }

// The kind goes inside searchExample, so a test can pass null, a string code or a number there to
// reach the server's validation.
QJsonObject pageBody(const QJsonValue &type, int pageNumber, int pageSize = 20) {
    return QJsonObject{{key("pageNumber"), pageNumber},
                       {key("pageSize"), pageSize},
                       {key("searchExample"), QJsonObject{{key("type"), type}}}};
}

// The outcome reads "ok" on success, as listsAreValidated expects.
QString outcomeOf(const QJsonObject &envelope) { return SignedInCalls::outcomeOf(envelope); }

// Turned into a set so that QCOMPARE ignores key order.
QSet<QString> keysOf(const QJsonObject &object) {
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// The addresses of the pictures in an article's body.
QStringList pictureAddresses(const QString &html) {
    // Static, so it is compiled once; it captures only a double-quoted src that follows
    // whitespace, so `<img alt="x" src="/a.png">` gives "/a.png" while a single-quoted src is
    // missed.
    static const QRegularExpression source(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    QStringList addresses;
    QRegularExpressionMatchIterator matches = source.globalMatch(html);
    while (matches.hasNext()) {
        addresses << matches.next().captured(1);
    }
    return addresses;
}

bool isPng(const Reply &reply) {
    // Needs status 200, exactly this content type with no charset suffix, and bytes that really
    // decode as PNG.
    return reply.status == 200 && reply.contentType == "image/png" && !QImage::fromData(reply.body, "PNG").isNull();
}

}  // namespace

// The articles against the devserver: the two kinds in pages, one article, readings, likes, and the
// pictures of the bodies by relative and by absolute address.
class TestDevServerInformation : public QObject {
    Q_OBJECT

private:
    // Declared before calls_ because members are built in declaration order, and calls_ takes
    // fixture_.server() in its initializer.
    DevServerFixture fixture_;
    SignedInCalls calls_{fixture_.server()};

    DevServerProcess &server() { return fixture_.server(); }

    Reply fetch(const QByteArray &method, const QString &address, const QString &mobile, const QJsonObject &body = {}) {
        return calls_.send(method, address, mobile, {}, body);
    }

    QJsonObject get(const QString &path, const QString &mobile = linMobile) {
        return fetch("GET", path, mobile).envelope();
    }

    QJsonArray page(const QJsonValue &type, int pageNumber, const QString &mobile = linMobile) {
        // On an error envelope data is null, and toArray turns that into an empty array, so
        // callers see no articles rather than a failure.
        return fetch("POST", listPath, mobile, pageBody(type, pageNumber)).envelope().value(key("data")).toArray();
    }

    QJsonObject article(const QString &id, const QString &mobile = linMobile) {
        return get(byIdPath + id, mobile).value(key("data")).toObject();
    }

    // Every article of a kind, page by page.
    QJsonArray allOf(const QJsonValue &type) {
        // Ends at the first page shorter than 20, matching pageBody's default size; 45 articles
        // take pages of 20, 20 and 5, while exactly 40 need a third, empty request, which
        // listsAreValidated shows the server answers with an empty array.
        QJsonArray all;
        for (int pageNumber = 1;; ++pageNumber) {
            const QJsonArray articles = page(type, pageNumber);
            for (const QJsonValue &item : articles) {
                all.append(item);
            }
            if (articles.size() < 20) {
                return all;
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Recommended articles (type null) and notices ("1") come apart, newest first, in pages of 20.
    void pagesOfEachKind_data() {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<bool>("notices");
        QTest::addColumn<int>("count");
        // A null kind and the code "0" must both select the recommended articles.
        QTest::newRow("recommended") << QJsonValue(QJsonValue::Null) << false << recommendedArticleCount;
        QTest::newRow("recommended by code") << QJsonValue(key("0")) << false << recommendedArticleCount;
        QTest::newRow("notices") << QJsonValue(key("1")) << true << noticeArticleCount;
    }

    void pagesOfEachKind() {
        QFETCH(QJsonValue, type);
        QFETCH(bool, notices);
        QFETCH(int, count);
        const QJsonArray all = allOf(type);
        QCOMPARE(all.size(), count);
        // The first page alone holds min(count, 20) items, so 7 notices all fit on one page.
        QCOMPARE(page(type, 1).size(), qMin(count, 20));
        QSet<QString> ids;
        // createTime is compared as text, so newest-first is checked lexically, with "9999" as the
        // starting upper bound.
        QString newer = QStringLiteral("9999");
        for (const QJsonValue &item : all) {
            QCOMPARE(item[key("type")].toString() == QLatin1String("1"), notices);
            QVERIFY(item[key("createTime")].toString() <= newer);
            newer = item[key("createTime")].toString();
            ids.insert(item[key("id")].toString());
        }
        // An article repeated across pages would leave fewer ids than count.
        QCOMPARE(ids.size(), count);
        QCOMPARE(all.first()[key("id")].toString(), notices ? newestNoticeId : newestArticleId);
        QCOMPARE(all.first()[key("title")].toString(), notices ? newestNoticeTitle : newestArticleTitle);
    }

    // The keys and kinds the client reads, for every article.
    void articlesHaveTheirKinds() {
        const QSet<QString> keys{key("id"),    key("type"),   key("title"),  key("content"), key("readeNum"),
                                 key("likes"), key("imgUrl"), key("isLike"), key("isRead"),  key("createTime")};
        int withoutCover = 0;
        for (const QJsonValue &value : allOf(QJsonValue::Null)) {
            const QJsonObject item = value.toObject();
            QCOMPARE(keysOf(item), keys);
            for (const char *count : {"readeNum", "likes"}) {
                QVERIFY(item.value(key(count)).isDouble());
                // toInteger(-1) yields -1 for a non-whole double, so a count of 3.5 compares -1
                // with 3.5 and fails.
                QCOMPARE(double(item.value(key(count)).toInteger(-1)), item.value(key(count)).toDouble());
            }
            QVERIFY(item.value(key("isLike")).isBool() && item.value(key("isRead")).isBool());
            // The bool adds as 0 or 1; at least one recommended article must have no cover.
            withoutCover += item.value(key("imgUrl")).toString().isEmpty();
        }
        QVERIFY(withoutCover > 0);
    }

    void listsAreValidated_data() {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("unknown kind") << pageBody(key("2"), 1) << QStringLiteral("参数不正确：searchExample.type");
        QTest::newRow("kind as a number") << pageBody(1, 1) << QStringLiteral("参数格式不正确：searchExample.type");
        QTest::newRow("no search") << QJsonObject{{key("pageNumber"), 1}, {key("pageSize"), 20}}
                                   << QStringLiteral("缺少参数：searchExample");
        // A page past the end still succeeds with an empty array, while every rejected request
        // carries null data.
        QTest::newRow("past the end") << pageBody(QJsonValue::Null, 99) << QStringLiteral("ok");
    }

    void listsAreValidated() {
        QFETCH(QJsonObject, body);
        QFETCH(QString, outcome);
        const QJsonObject envelope = fetch("POST", listPath, linMobile, body).envelope();
        QCOMPARE(outcomeOf(envelope), outcome);
        QCOMPARE(envelope.value(key("data")),
                 outcome == QLatin1String("ok") ? QJsonValue(QJsonArray()) : QJsonValue(QJsonValue::Null));
    }

    void articlesByIdAreTheListedOnes() {
        const QJsonObject listed = page(key("1"), 1).first().toObject();
        // The object from the by-id path must equal the list item exactly, marks and counts
        // included.
        QCOMPARE(article(listed.value(key("id")).toString()), listed);
        QCOMPARE(outcomeOf(get(byIdPath + QStringLiteral("8199999999"))), unknownArticle);
        // Without a token the call is refused with 401.
        QCOMPARE(fetch("GET", byIdPath + newestArticleId, QString()).status, 401);
    }

    // Each reading counts; the reader's mark is his own.
    void readingCountsAndMarks() {
        // Takes the first item of page 2, so there must be more than 20 recommended articles.
        const QString id = page(QJsonValue::Null, 2).first()[key("id")].toString();
        const QJsonObject before = article(id, zhouMobile);
        QVERIFY(!before.value(key("isRead")).toBool());
        for (int reading = 1; reading <= 2; ++reading) {
            // Both readings count, so readeNum must rise by 2, not 1.
            const QJsonObject answer = get(readPath + id + QStringLiteral("/true"), zhouMobile);
            QCOMPARE(answer.value(key("data")), QJsonValue(true));
        }
        const QJsonObject after = article(id, zhouMobile);
        QCOMPARE(after.value(key("readeNum")).toInteger(), before.value(key("readeNum")).toInteger() + 2);
        QVERIFY(after.value(key("isRead")).toBool());
        // The read mark belongs to the reader; another user still sees false.
        QVERIFY(!article(id, wangMobile).value(key("isRead")).toBool());

        // A "false" reading and an unknown id are both rejected, and the check below shows neither
        // changes the count.
        QCOMPARE(outcomeOf(get(readPath + id + QStringLiteral("/false"), zhouMobile)), QStringLiteral("参数不正确"));
        QCOMPARE(outcomeOf(get(readPath + QStringLiteral("8199999999/true"), zhouMobile)), unknownArticle);
        QCOMPARE(article(id, zhouMobile).value(key("readeNum")), after.value(key("readeNum")));
    }

    // A like counts once however often it is sent, and goes again when taken back.
    void likesCountOncePerUser() {
        // Takes the second item of page 1, which this user must not have liked yet.
        const QString id = page(QJsonValue::Null, 1).at(1)[key("id")].toString();
        const QJsonObject before = article(id, wangMobile);
        QVERIFY(!before.value(key("isLike")).toBool());
        const qint64 likes = before.value(key("likes")).toInteger();
        const auto like = [&](const char *state) {
            return get(likePath + id + QLatin1Char('/') + key(state), wangMobile);
        };
        // Two likes from one user raise the count by one only.
        for (const char *state : {"true", "true"}) {
            QCOMPARE(like(state).value(key("data")), QJsonValue(true));
        }
        QCOMPARE(article(id, wangMobile).value(key("likes")).toInteger(), likes + 1);
        QVERIFY(article(id, wangMobile).value(key("isLike")).toBool());
        // The mark is per user while the count is shared, so the other user sees the new count
        // without the mark.
        QVERIFY(!article(id, zhouMobile).value(key("isLike")).toBool());
        QCOMPARE(article(id, zhouMobile).value(key("likes")).toInteger(), likes + 1);
        // Two takebacks lower it by one, back to the starting count.
        for (const char *state : {"false", "false"}) {
            QCOMPARE(like(state).value(key("data")), QJsonValue(true));
        }
        QCOMPARE(article(id, wangMobile).value(key("likes")).toInteger(), likes);
        QVERIFY(!article(id, wangMobile).value(key("isLike")).toBool());

        // A state other than true or false, and a missing state, are both rejected, and the count
        // is unchanged.
        QCOMPARE(outcomeOf(like("maybe")), QStringLiteral("参数不正确"));
        QCOMPARE(outcomeOf(get(likePath + id, wangMobile)), QStringLiteral("参数不正确"));
        QCOMPARE(outcomeOf(get(likePath + QStringLiteral("8199999999/true"), wangMobile)), unknownArticle);
        QCOMPARE(article(id, wangMobile).value(key("likes")).toInteger(), likes);
    }

    void seededMarksOfTheDemoUser() {
        // These rely on the demo user's seeded marks, checked through the default linMobile.
        QVERIFY(article(likedArticleId).value(key("isLike")).toBool());
        QVERIFY(article(likedArticleId).value(key("isRead")).toBool());
        QCOMPARE(article(likedArticleId).value(key("title")).toString(), likedArticleTitle);
        QVERIFY(!article(newestArticleId).value(key("isRead")).toBool());
        QVERIFY(!article(newestNoticeId).value(key("isLike")).toBool());
    }

    // The newest article shows a picture for signed-in users by a relative address, one open to anybody
    // by the devserver's own absolute address, and links to an https site.
    void bodyPicturesByBothAddresses() {
        const QString content = article(newestArticleId).value(key("content")).toString();
        // Leftover "{{" would show an unfilled placeholder in the body.
        QVERIFY(!content.contains(QLatin1String("{{")));
        QVERIFY(content.contains(QLatin1String("<a href=\"https://")));
        const QStringList addresses = pictureAddresses(content);
        QCOMPARE(addresses.size(), 2);
        const QString relative = addresses.first();
        const QString absolute = addresses.last();
        QVERIFY2(relative.startsWith(QLatin1String("/user-service/")), qPrintable(relative));
        // The origin is the base URL with its path removed; the open picture must sit under origin
        // + "/api/".
        const QString origin = QUrl(fixture_.baseUrl()).adjusted(QUrl::RemovePath).toString();
        QVERIFY2(absolute.startsWith(origin + QStringLiteral("/api/")), qPrintable(absolute));

        // The relative picture needs a token, while the absolute one loads without any.
        QCOMPARE(fetch("GET", relative, QString()).status, 401);
        QVERIFY(isPng(fetch("GET", relative, linMobile)));
        QVERIFY(isPng(fetch("GET", absolute, QString())));
        // chopped(4) drops the last four characters, taken to be ".png", so "…/a.png" becomes
        // "…/a-none.png", which must give 404.
        QCOMPARE(fetch("GET", absolute.chopped(4) + QStringLiteral("-none.png"), QString()).status, 404);
    }

    // The request log says whether a token came, and never what it was.
    void theLogTellsWhetherATokenCame() {
        const QString relative = pictureAddresses(article(newestArticleId).value(key("content")).toString()).first();
        // Clearing first leaves only the two following requests in the log, in the order sent.
        server().clearRecords();
        fetch("GET", relative, QString());
        fetch("GET", relative, linMobile);
        QList<bool> authorized;
        for (const QJsonValue &request : server().requests()) {
            authorized << request[key("authorized")].toBool();
        }
        QCOMPARE(authorized, QList<bool>({false, true}));
        // The whole log is serialized and searched, so the token may not appear in any field.
        QVERIFY(!QJsonDocument(server().requests()).toJson().contains(calls_.tokenOf(linMobile)));
    }

    // Covers are pictures of the file store.
    void coversArePictures() {
        QSet<QString> covers;
        // Covers of both kinds are gathered; empty imgUrl values are skipped, and the set keeps a
        // shared cover once.
        for (const QJsonValue &type : {QJsonValue(QJsonValue::Null), QJsonValue(key("1"))}) {
            for (const QJsonValue &item : allOf(type)) {
                if (!item[key("imgUrl")].toString().isEmpty()) {
                    covers.insert(item[key("imgUrl")].toString());
                }
            }
        }
        // More than one distinct cover must exist, so a single picture reused everywhere would
        // fail.
        QVERIFY(covers.size() > 1);
        for (const QString &cover : covers) {
            // Each cover id must preview as a real PNG for a signed-in user.
            QVERIFY2(isPng(fetch("GET", previewPath + cover, linMobile)), qPrintable(cover));
            // The delete path must answer each cover id with this outcome text, not with success.
            QCOMPARE(outcomeOf(get(QStringLiteral("/file-service/file/delete/") + cover)),
                     QStringLiteral("文件不存在"));
        }
    }
};

// Starts a core application only; no GUI application is created for these tests.
QTEST_GUILESS_MAIN(TestDevServerInformation)
#include "tst_devserver_information.moc"
