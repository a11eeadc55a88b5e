/*
 * Drives a development server through its HTTP endpoints and a STOMP socket to check how
 * organizations are searched, applied to, decided on, registered into and listed in the address
 * book. Requests go through send, which joins a path to fixture_.baseUrl(), serializes a JSON
 * object body and, for a non-empty mobile, adds the access token that tokenOf fetches once per
 * mobile and caches in tokens_. Replies come back as envelopes, and messageOf reduces each to "ok"
 * or the server's msg, so data rows compare success and refusal alike. The /dev endpoints let
 * tests look up application ids and decide as back-office staff. NoticeListener records the notice
 * commands pushed over STOMP.
 */
#include "config/build_config.h"
#include "net/socket/k_socket.h"
#include "net/socket/stomp_client.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <optional>

namespace {

using namespace DemoPeople;
using Reply = DevServerProcess::Reply;

// Paths relative to fixture_.baseUrl(); send appends each one to the base URL as it stands.
const QString companiesPath = QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg");
const QString searchPath = QStringLiteral("/user-service/companyI/searchInfoPageByCondition");
const QString openSearchPath = QStringLiteral("/open-api/companyInfo/searchInfoPageByConditionWithOutLogin");
const QString applyPath = QStringLiteral("/user-service/todoEmployeeAppI/saveApplyInfo");
const QString historyPath = QStringLiteral("/user-service/employeeAppI/searchSelfAllApplyEmployeeCompanyList");
const QString creationHistoryPath = QStringLiteral("/user-service/todoCompany/searchSelfAllCreateCompanyList");
// Ends with a slash because detail appends the application id to it, e.g. detailPath + "42" ends
// in "/getById/42".
const QString detailPath = QStringLiteral("/user-service/employeeAppI/getById/");
const QString withdrawPath = QStringLiteral("/user-service/todoemployeeI/updateStatus");
const QString pendingPath = QStringLiteral("/user-service/employeeAppI/getTodoEmpByComId");
const QString decidePath = QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee");
const QString countPath = QStringLiteral("/user-service/employeeAppI/countNewEmployee");
const QString addressBookPath = QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList");
const QString registerPath = QStringLiteral("/user-service/employeeAppI/peopleMediateRegister");
const QString noticesPath = QStringLiteral("/msg-service/msgRecord/findPage");
// A development endpoint that staffDecide posts to without a user's token.
const QString staffDecidePath = QStringLiteral("/dev/applications/decide");

// An id the tests expect no organization to carry; the refusal rows pair it with the server's
// not-found message.
const QString unknownCompanyId = QStringLiteral("9999999999");
// The approveStatus text the tests expect for an undecided application; decided ones read "1"
// after approval, "2" after a staff refusal and "8" after a withdrawal.
const QString pending = QStringLiteral("0");

// Every JSON key and query name goes through this, so the keys the tests build are plain QStrings
// that compare equal to keys parsed from replies.
QString key(const char *name) { return QString::fromLatin1(name); }

// Code 200 gives "ok" whatever msg says; any other code gives msg, e.g. a refusal with msg "机构不存在"
// yields that text. A missing code reads as 0, so it also yields msg, which is empty when absent.
QString messageOf(const QJsonObject &envelope) {
    return envelope.value(key("code")).toInt() == 200 ? QStringLiteral("ok") : envelope.value(key("msg")).toString();
}

// A set lets tests compare an object's field names exactly while ignoring order; a missing or
// extra key makes the sets differ.
QSet<QString> keysOf(const QJsonObject &object) {
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// pageNumber is 1-based, as searchPages shows: page 2 of size 1 over two matches returns the
// second match. The defaults put every match the data rows expect on one page.
QJsonObject searchBody(const QString &condition, int pageNumber = 1, int pageSize = 20) {
    return QJsonObject{{key("pageNumber"), pageNumber},
                       {key("pageSize"), pageSize},
                       {key("searchExample"), QJsonObject{{key("appName"), QStringLiteral("rovoziZar")},
                                                          {key("companyCondition"), condition}}}};
}

// A default QJsonValue is null, so addressBook without a search name sends "searchName": null,
// which the tests treat as the unfiltered book.
QJsonObject addressBookBody(const QJsonValue &searchName) {
    return QJsonObject{{key("appName"), QStringLiteral("rovoziZar")}, {key("searchName"), searchName}};
}

// The address-book entry of the organization, if the book has one.
std::optional<QJsonObject> entryOf(const QJsonArray &book, const QString &companyId) {
    // Scans in order and returns the first entry whose companyId text matches; callers either
    // QVERIFY the result or dereference it directly, which requires the entry to exist.
    for (const QJsonValue &entry : book) {
        if (entry[key("companyId")].toString() == companyId) {
            return entry.toObject();
        }
    }
    return std::nullopt;
}

// A missing empList reads as an empty array, so the result is then nullopt; ids are compared as
// text.
std::optional<QJsonObject> memberOf(const QJsonObject &entry, const QString &userId) {
    for (const QJsonValue &member : entry.value(key("empList")).toArray()) {
        if (member[key("id")].toString() == userId) {
            return member.toObject();
        }
    }
    return std::nullopt;
}

// A user's notice connection, collecting the commands pushed to it.
class NoticeListener {
public:
    // onConnect is assigned before activate, so it is in place when the connection is made; the
    // subscription exists only from that callback on, which is why tests call waitForSubscriptions
    // before causing a notice.
    NoticeListener(const QString &baseUrl, const QString &userId, const QByteArray &token)
        : client_(settingsOf(baseUrl, userId, token)) {
        client_.onConnect = [this] {
            client_.subscribe(KSocket::noticeDestination, [this](const StompFrame &frame) {
                // Each frame body is parsed as JSON and its command appended; a body that isn't a
                // JSON object, or lacks command, appends an empty text.
                commands_ << QJsonDocument::fromJson(frame.body).object().value(key("command")).toString();
            });
        };
        client_.activate();
    }

    // Commands in arrival order; they arrive from the event loop, so tests read them with
    // QTRY_COMPARE.
    const QStringList &commands() const { return commands_; }

private:
    // The socket URL is derived from the HTTP base by BuildConfig::socketUrlOf, the userId header
    // carries KSocket::identity of the user with "test", and Authorization carries the raw access
    // token.
    static StompSettings settingsOf(const QString &baseUrl, const QString &userId, const QByteArray &token) {
        StompSettings settings;
        settings.url = QUrl(BuildConfig::socketUrlOf(baseUrl));
        settings.connectHeaders = {{"userId", KSocket::identity(userId, QStringLiteral("test")).toUtf8()},
                                   {"Authorization", token}};
        settings.preConnectWaitMs = 0;
        return settings;
    }

    // Its callbacks capture this, so a NoticeListener has to stay at one address; the tests hold
    // each in a std::unique_ptr.
    StompClient client_;
    // One entry per frame received on KSocket::noticeDestination.
    QStringList commands_;
};

}  // namespace

// Each private slot is a QtTest case run between init and cleanup; the private helpers wrap one
// endpoint each and return the parsed envelope or its data.
class TestDevServerOrganizations : public QObject {
    Q_OBJECT

private:
    DevServerFixture fixture_;
    // Access tokens keyed by mobile; tokenOf fills it through signIn, and the registration tests
    // insert the token the register reply returns. Nothing in this class clears it, so a token
    // from one test is reused by later ones.
    QHash<QString, QByteArray> tokens_;

    DevServerProcess &server() { return fixture_.server(); }

    // Signs in only on the first request for a mobile; whatever accessToken text the sign-in reply
    // holds, empty if absent, is cached and reused.
    QByteArray tokenOf(const QString &mobile) {
        if (!tokens_.contains(mobile)) {
            tokens_.insert(mobile, server().signIn(mobile).value(key("accessToken")).toString().toUtf8());
        }
        return tokens_.value(mobile);
    }

    // Signed in as `mobile` unless it is empty.
    QJsonObject send(const QByteArray &method, const QString &path, const QUrlQuery &query, const QJsonValue &body,
                     const QString &mobile) {
        // The query is set separately, so ids that detail appends stay in the path while postQuery
        // parameters go into the URL query.
        QUrl url(fixture_.baseUrl() + path);
        url.setQuery(query);
        // Only an object body is serialized, compactly; the null that get and postQuery pass, or
        // any non-object, gives an empty body while Content-Type still says JSON.
        const QByteArray bytes =
            body.isObject() ? QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact) : QByteArray();
        DevServerProcess::Headers headers{{"Content-Type", "application/json"}};
        // An empty mobile sends an anonymous request: the open search, picture and SMS codes,
        // registration, and the check that searchPath answers 401 without a sign-in.
        if (!mobile.isEmpty()) {
            headers.append({"Authorization", tokenOf(mobile)});
        }
        // Returns the parsed reply envelope, so callers read code, msg and data from it.
        return server().send(method, url, bytes, headers).envelope();
    }

    // Arguments in a JSON body, none in the URL.
    QJsonObject post(const QString &path, const QJsonValue &body, const QString &mobile) {
        return send("POST", path, QUrlQuery(), body, mobile);
    }

    // Arguments in the URL query with an empty body; apply, decide, withdraw, the pending list and
    // the count all take theirs this way.
    QJsonObject postQuery(const QString &path, const QUrlQuery &query, const QString &mobile) {
        return send("POST", path, query, QJsonValue(), mobile);
    }

    QJsonObject get(const QString &path, const QString &mobile) {
        return send("GET", path, QUrlQuery(), QJsonValue(), mobile);
    }

    // The "no organization" row passes an empty companyId here and expects the server's
    // missing-parameter message.
    QJsonObject apply(const QString &companyId, const QString &mobile) {
        return postQuery(applyPath, QUrlQuery{{key("companyId"), companyId}}, mobile);
    }

    // The tests use "1" to approve, after which the status reads "1" and the applicant is a
    // member; "3" is refused as an unknown decision. remark travels as approveRemark.
    QJsonObject decide(const QString &applicationId, const QString &approveStatus, const QString &remark,
                       const QString &mobile) {
        return postQuery(
            decidePath,
            QUrlQuery{
                {key("id"), applicationId}, {key("approveStatus"), approveStatus}, {key("approveRemark"), remark}},
            mobile);
    }

    // Acts as the back office: posts a JSON body with a boolean approve to the development
    // endpoint, passes no headers argument and so no user token, and returns messageOf so callers
    // compare "ok" or the refusal text.
    QString staffDecide(const QString &applicationId, bool approve, const QString &remark) {
        const QJsonObject body{
            {key("applicationId"), applicationId}, {key("approve"), approve}, {key("remark"), remark}};
        return messageOf(server()
                             .send("POST", QUrl(fixture_.baseUrl() + staffDecidePath),
                                   QJsonDocument(body).toJson(QJsonDocument::Compact))
                             .envelope());
    }

    // Withdrawing is updateStatus with status "8"; withdrawingAndApplyingAgain shows another
    // status such as "1" is refused and that a withdrawn application then reads approveStatus "8".
    QJsonObject withdraw(const QString &applicationId, const QString &mobile) {
        return postQuery(withdrawPath, QUrlQuery{{key("id"), applicationId}, {key("status"), QStringLiteral("8")}},
                         mobile);
    }

    // The applicant's own applications; the tests expect the newest first, since a fresh
    // application shows up at index 0. A reply without an array yields an empty one.
    QJsonArray history(const QString &mobile) {
        return post(historyPath, QJsonObject{{key("appName"), QStringLiteral("rovoziZar")}}, mobile)
            .value(key("data"))
            .toArray();
    }

    // The user's newest application to the organization, as the development endpoint lists it.
    QString applicationOf(const QString &mobile, const QString &companyId) {
        // Asks the development endpoint, which needs no token, and returns the joinId of the first
        // entry for companyId; the result is empty when no entry matches or the reply isn't an
        // array. The mobile is appended to the query as is, which the digit-only mobiles here
        // allow.
        for (const QJsonValue &entry :
             server().call("GET", QStringLiteral("/dev/applications?mobile=") + mobile).toArray()) {
            if (entry[key("companyId")].toString() == companyId) {
                return entry[key("joinId")].toString();
            }
        }
        return QString();
    }

    QJsonObject detail(const QString &applicationId, const QString &mobile) {
        // The id goes into the path, so an empty id asks for the bare detailPath.
        return get(detailPath + applicationId, mobile);
    }

    QString statusOf(const QString &applicationId, const QString &mobile) {
        // Empty text when the reply carries no data, e.g. for a reader the server refuses.
        return detail(applicationId, mobile).value(key("data"))[key("approveStatus")].toString();
    }

    qint64 pendingCount(const QString &companyId, const QString &mobile) {
        // -1 when data isn't a number, such as on a refused request, so it can't be mistaken for
        // zero pending applications.
        return postQuery(countPath, QUrlQuery{{key("companyId"), companyId}}, mobile).value(key("data")).toInteger(-1);
    }

    QJsonArray addressBook(const QString &mobile, const QJsonValue &searchName = QJsonValue()) {
        return post(addressBookPath, addressBookBody(searchName), mobile).value(key("data")).toArray();
    }

    QStringList companyIdsOf(const QString &mobile) {
        QStringList ids;
        // The user's organizations in the server's order; organizationIdsAreDigitTexts expects
        // committeeId before lawFirmId.
        for (const QJsonValue &company : get(companiesPath, mobile).value(key("data")).toArray()) {
            ids << company[key("id")].toString();
        }
        return ids;
    }

    // The newest notice in the user's message centre.
    QJsonObject newestNotice(const QString &mobile) {
        // Asks for page 1 of size 1 and takes its first item; with no notices, content[0] is
        // undefined and the result is an empty object.
        const QJsonObject page = post(noticesPath, QJsonObject{{key("pageNumber"), 1}, {key("pageSize"), 1}}, mobile)
                                     .value(key("data"))
                                     .toObject();
        return page.value(key("content"))[0].toObject();
    }

    // A picture code and an SMS code for registering the mobile.
    QUrlQuery registration(const QString &name, const QString &mobile, const QString &companyId,
                           bool rightSmsCode = true) {
        // The picture code is fetched anonymously and its id and code are sent back from that
        // reply itself.
        const QJsonObject picture =
            post(QStringLiteral("/user-service/employeeAppI/getImgCode"), QJsonValue(), QString())
                .value(key("data"))
                .toObject();
        // Requests an SMS code under the register flag; the reply's data id becomes codeId.
        const QString smsId =
            postQuery(QStringLiteral("/user-service/employeeAppI/getVCode"),
                      QUrlQuery{{key("mobile"), mobile}, {key("flag"), QStringLiteral("register")}}, QString())
                .value(key("data"))[key("id")]
                .toString();
        // With an SMS id, the code the server recorded for the mobile is read through lastSmsCode;
        // without one, "123456" is sent.
        QString smsCode = smsId.isEmpty() ? QStringLiteral("123456") : server().lastSmsCode(mobile);
        if (!rightSmsCode) {
            // A wrong code is chosen to differ from the right one: "000000", or "111111" when the
            // right one is "000000", e.g. right "483920" gives "000000".
            smsCode = smsCode == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        }
        return QUrlQuery{{key("employeeName"), name},
                         {key("mobile"), mobile},
                         {key("codeId"), smsId},
                         {key("code"), smsCode},
                         {key("imgCodeId"), picture.value(key("id")).toString()},
                         {key("imgCode"), picture.value(key("imgCode")).toString()},
                         {key("companyId"), companyId},
                         {key("brand"), QStringLiteral("Test")},
                         {key("model"), QStringLiteral("Desktop")},
                         {key("devicePlatform"), QStringLiteral("linux")},
                         {key("deviceId"), QStringLiteral("linux-test")}};
    }

    bool isRegistered(const QString &mobile) {
        // A mobile counts as registered when the development endpoint answers with an array, even
        // an empty one; any other answer counts as not registered.
        return server().call("GET", QStringLiteral("/dev/applications?mobile=") + mobile).isArray();
    }

    // Waits until `count` notice subscriptions reached the devserver.
    bool waitForSubscriptions(int count) {
        // Counts SUBSCRIBE frames the server has received over its whole frame log, so the count
        // is cumulative: the second listener in a test waits for 2. Polls up to 15000 ms and
        // returns false on timeout.
        return QTest::qWaitFor(
            [&] {
                int subscriptions = 0;
                for (const QJsonValue &frame : server().stompFrames()) {
                    // The comparison yields a bool that adds as 0 or 1.
                    subscriptions += frame[key("direction")].toString() == QLatin1String("received") &&
                                     frame[key("command")].toString() == QLatin1String("SUBSCRIBE");
                }
                return subscriptions >= count;
            },
            15000);
    }

private Q_SLOTS:
    // A failed start of the fixture fails the whole run before any test.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    // Fails the test that just ran when the fixture's cleanup reports a problem.
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void organizationIdsAreDigitTexts() {
        // Anchored, 1 to 11 digits: "12345678901" matches, "123456789012" and "12a" don't.
        static const QRegularExpression digits(QStringLiteral("^\\d{1,11}$"));
        const QStringList ids = companyIdsOf(linMobile);
        // The list must match exactly, so a different order of the two organizations fails here.
        QCOMPARE(ids, QStringList({committeeId, lawFirmId}));
        // Checks wangMobile's organizations as well as linMobile's.
        for (const QString &id : companyIdsOf(wangMobile) + ids) {
            QVERIFY2(digits.match(id).hasMatch(), qPrintable(id));
        }
    }

    void searchFindsByNameOrId_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("found");
        // Rows compare whole lists, so order counts: gongshuId comes before committeeId when both
        // match, and a part of an id matches nothing, so ids match only whole.
        QTest::newRow("part of a name") << QStringLiteral("西湖区") << QStringList{committeeId};
        QTest::newRow("the whole id") << gongshuId << QStringList{gongshuId};
        QTest::newRow("part of an id") << gongshuId.left(6) << QStringList();
        QTest::newRow("both committees") << QStringLiteral("人民调解委员会") << QStringList{gongshuId, committeeId};
        QTest::newRow("nothing") << QStringLiteral("不存在的机构") << QStringList();
    }

    void searchFindsByNameOrId() {
        QFETCH(QString, condition);
        QFETCH(QStringList, found);
        // Each row runs twice, signed in through searchPath and anonymously through
        // openSearchPath; both must return the same ids, and totalElements must equal their
        // number.
        for (const bool signedIn : {true, false}) {
            const QJsonObject page =
                post(signedIn ? searchPath : openSearchPath, searchBody(condition), signedIn ? chenMobile : QString())
                    .value(key("data"))
                    .toObject();
            QStringList ids;
            for (const QJsonValue &company : page.value(key("content")).toArray()) {
                ids << company[key("id")].toString();
            }
            QCOMPARE(ids, found);
            QCOMPARE(page.value(key("totalElements")).toInteger(), found.size());
        }
    }

    void searchPages() {
        // Page 2 of size 1 over the two committees returns the second, committeeId, which agrees
        // with the order in the "both committees" row.
        const QJsonObject page = post(openSearchPath, searchBody(QStringLiteral("人民调解委员会"), 2, 1), QString())
                                     .value(key("data"))
                                     .toObject();
        QCOMPARE(page.value(key("totalElements")).toInteger(), 2);
        const QJsonArray content = page.value(key("content")).toArray();
        QCOMPARE(content.size(), 1);
        QCOMPARE(content.first()[key("id")].toString(), committeeId);
    }

    // Without a sign-in an organization shows what identifies it, nothing more.
    void openSearchAnswersOnlyPublicKeys() {
        const QJsonArray open =
            post(openSearchPath, searchBody(committeeId), QString()).value(key("data"))[key("content")].toArray();
        QCOMPARE(open.size(), 1);
        // The anonymous result must have exactly these three fields; any extra field fails the set
        // comparison.
        QCOMPARE(keysOf(open.first().toObject()), QSet<QString>({key("id"), key("companyName"), key("businessType")}));
        QCOMPARE(open.first()[key("companyName")].toString(), committeeName);
        QCOMPARE(open.first()[key("businessType")].toString(), peopleMediation);
        const QJsonObject signedIn =
            post(searchPath, searchBody(committeeId), chenMobile).value(key("data"))[key("content")][0].toObject();
        // Signed in, the same organization also carries address, and searchPath without a sign-in
        // answers code 401.
        QVERIFY(signedIn.contains(key("address")));
        QCOMPARE(post(searchPath, searchBody(committeeId), QString()).value(key("code")).toInt(), 401);
    }

    void applicationsAreRefused_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("message");
        // Each refusal has its own message: already a member, already pending, unknown id, missing
        // id.
        QTest::newRow("a member") << linMobile << committeeId << QStringLiteral("您已是该机构成员");
        QTest::newRow("one pending already")
            << chenMobile << lawFirmId << QStringLiteral("您已申请加入该机构，请等待审核");
        QTest::newRow("unknown organization") << chenMobile << unknownCompanyId << QStringLiteral("机构不存在");
        QTest::newRow("no organization") << chenMobile << QString() << QStringLiteral("缺少参数：companyId");
    }

    void applicationsAreRefused() {
        QFETCH(QString, mobile);
        QFETCH(QString, companyId);
        QFETCH(QString, message);
        // The history before and after must be equal, so a refused application leaves no trace in
        // it.
        const QJsonArray before = history(mobile);
        QCOMPARE(messageOf(apply(companyId, mobile)), message);
        QCOMPARE(history(mobile), before);
    }

    void seededHistoryOfTheNewcomer() {
        // The seeded applications of chenMobile, expected in this order: pending at the law firm,
        // then "8", then "2".
        const QJsonArray joins = history(chenMobile);
        QStringList statuses;
        for (const QJsonValue &entry : joins) {
            statuses << entry[key("approveStatus")].toString();
            QVERIFY(!entry[key("joinId")].toString().isEmpty());
        }
        QCOMPARE(statuses, QStringList({pending, QStringLiteral("8"), QStringLiteral("2")}));
        QCOMPARE(joins.first()[key("companyName")].toString(), lawFirmName);
        // The committee application is the refused one; its remark must be the seeded refusal and
        // its approvalTime filled.
        const QJsonObject refused =
            detail(applicationOf(chenMobile, committeeId), chenMobile).value(key("data")).toObject();
        QCOMPARE(refused.value(key("approveRemark")).toString(), chenRefusal);
        QVERIFY(!refused.value(key("approvalTime")).toString().isEmpty());

        // Organizations this user created; each must carry a createId and a status.
        const QJsonArray creations =
            post(creationHistoryPath, QJsonObject{{key("appName"), QStringLiteral("rovoziZar")}}, chenMobile)
                .value(key("data"))
                .toArray();
        QCOMPARE(creations.size(), 2);
        for (const QJsonValue &entry : creations) {
            QVERIFY(!entry[key("createId")].toString().isEmpty());
            QVERIFY(!entry[key("status")].toString().isEmpty());
        }
    }

    // Only the applicant and the organization's administrators read an application.
    void detailIsForTheApplicantAndTheAdministrators_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("message");
        // The applicant and the law firm's super administrator read it; a member and an outsider
        // both get the not-found message rather than a permission message.
        QTest::newRow("the applicant") << chenMobile << QStringLiteral("ok");
        QTest::newRow("its super administrator") << zhouMobile << QStringLiteral("ok");
        QTest::newRow("a member") << linMobile << QStringLiteral("申请记录不存在");
        QTest::newRow("an outsider") << wangMobile << QStringLiteral("申请记录不存在");
    }

    void detailIsForTheApplicantAndTheAdministrators() {
        QFETCH(QString, mobile);
        QFETCH(QString, message);
        // The application read in every row is chenMobile's pending one at the law firm.
        const QJsonObject envelope = detail(applicationOf(chenMobile, lawFirmId), mobile);
        QCOMPARE(messageOf(envelope), message);
        // Fields are checked only when the read succeeded, since a refused envelope carries no
        // data.
        if (message == QLatin1String("ok")) {
            QCOMPARE(envelope.value(key("data"))[key("companyId")].toString(), lawFirmId);
            QCOMPARE(envelope.value(key("data"))[key("employeeName")].toString(), chenName);
        }
    }

    void withdrawingAndApplyingAgain() {
        // Uses seeded applicant 1 of the Gongshu committee, whose application starts pending.
        const QString mobile = gongshuApplicantMobile(1);
        const QString first = applicationOf(mobile, gongshuId);
        // Another user can't withdraw it: the server answers not-found, as for an unknown id.
        QCOMPARE(messageOf(withdraw(first, chenMobile)), QStringLiteral("申请记录不存在"));
        // Only status "8" withdraws; "1" is refused as a bad parameter and the status stays
        // pending.
        QCOMPARE(messageOf(postQuery(withdrawPath, QUrlQuery{{key("id"), first}, {key("status"), QStringLiteral("1")}},
                                     mobile)),
                 QStringLiteral("参数不正确：status"));
        QCOMPARE(statusOf(first, mobile), pending);

        QCOMPARE(messageOf(withdraw(first, mobile)), QStringLiteral("ok"));
        const QJsonObject withdrawn = detail(first, mobile).value(key("data")).toObject();
        QCOMPARE(withdrawn.value(key("approveStatus")).toString(), QStringLiteral("8"));
        QVERIFY(!withdrawn.value(key("cancelTime")).toString().isEmpty());
        // A second withdrawal is refused as already handled, so withdrawing works once.
        QCOMPARE(messageOf(withdraw(first, mobile)), QStringLiteral("该申请已处理"));

        // After a withdrawal the same user may apply again, which creates a new application with
        // its own joinId, first in both the development listing and the history.
        QCOMPARE(messageOf(apply(gongshuId, mobile)), QStringLiteral("ok"));
        const QString second = applicationOf(mobile, gongshuId);
        QVERIFY(second != first);
        QCOMPARE(history(mobile).first()[key("joinId")].toString(), second);
        QCOMPARE(statusOf(second, mobile), pending);
    }

    void decisionsAreRefused_data() {
        QTest::addColumn<QString>("applicantMobile");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("deciderMobile");
        QTest::addColumn<QString>("approveStatus");
        QTest::addColumn<QString>("message");
        // A member gets a permission refusal while an outsider and the applicant get not-found;
        // "3" is an unknown decision; the committee application was refused before, so deciding it
        // again is refused.
        QTest::newRow("a member of the organization")
            << chenMobile << lawFirmId << linMobile << QStringLiteral("1") << QStringLiteral("无权限操作");
        QTest::newRow("an outsider") << chenMobile << lawFirmId << wangMobile << QStringLiteral("1")
                                     << QStringLiteral("申请记录不存在");
        QTest::newRow("the applicant") << chenMobile << lawFirmId << chenMobile << QStringLiteral("1")
                                       << QStringLiteral("申请记录不存在");
        QTest::newRow("an unknown decision") << chenMobile << lawFirmId << zhouMobile << QStringLiteral("3")
                                             << QStringLiteral("参数不正确：approveStatus");
        QTest::newRow("decided already") << chenMobile << committeeId << linMobile << QStringLiteral("1")
                                         << QStringLiteral("该申请已处理");
    }

    void decisionsAreRefused() {
        QFETCH(QString, applicantMobile);
        QFETCH(QString, companyId);
        QFETCH(QString, deciderMobile);
        QFETCH(QString, approveStatus);
        QFETCH(QString, message);
        // Every refusal must leave the application's status as it was and the applicant outside
        // the organization.
        const QString applicationId = applicationOf(applicantMobile, companyId);
        const QString before = statusOf(applicationId, applicantMobile);
        QCOMPARE(messageOf(decide(applicationId, approveStatus, QString(), deciderMobile)), message);
        QCOMPARE(statusOf(applicationId, applicantMobile), before);
        QVERIFY(!companyIdsOf(applicantMobile).contains(companyId));
    }

    void pendingApplicationsAreForAdministrators_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("message");
        // wangMobile is super administrator of Gongshu but a plain member of the committee;
        // zhouMobile administers the committee. Both the list and the count must answer the same
        // way.
        QTest::newRow("super administrator") << wangMobile << gongshuId << QStringLiteral("ok");
        QTest::newRow("administrator") << zhouMobile << committeeId << QStringLiteral("ok");
        QTest::newRow("member") << wangMobile << committeeId << QStringLiteral("无权限操作");
        QTest::newRow("outsider") << linMobile << gongshuId << QStringLiteral("无权限操作");
    }

    void pendingApplicationsAreForAdministrators() {
        QFETCH(QString, mobile);
        QFETCH(QString, companyId);
        QFETCH(QString, message);
        const QUrlQuery query{{key("companyId"), companyId}};
        QCOMPARE(messageOf(postQuery(pendingPath, query, mobile)), message);
        QCOMPARE(messageOf(postQuery(countPath, query, mobile)), message);
    }

    // All pending applications come in one answer, as many as the count says.
    void pendingApplicationsComeAllAtOnce() {
        // The count must be a JSON number above 100, and the list must hold exactly that many
        // items in one answer.
        const QJsonObject count = postQuery(countPath, QUrlQuery{{key("companyId"), gongshuId}}, wangMobile);
        QVERIFY(count.value(key("data")).isDouble());
        const qint64 pendingApplications = count.value(key("data")).toInteger(-1);
        QVERIFY(pendingApplications > 100);
        const QJsonArray items =
            postQuery(pendingPath, QUrlQuery{{key("companyId"), gongshuId}}, wangMobile).value(key("data")).toArray();
        QCOMPARE(items.size(), pendingApplications);
        QSet<QString> mobiles;
        for (const QJsonValue &item : items) {
            // Each item has exactly these five fields, and no two items share a mobile.
            QCOMPARE(keysOf(item.toObject()),
                     QSet<QString>({key("id"), key("employeeId"), key("employeeName"), key("mobile"), key("headImg")}));
            mobiles.insert(item[key("mobile")].toString());
        }
        QCOMPARE(mobiles.size(), items.size());
    }

    // Approving makes the applicant a member with a membership id of his own; his organizations and
    // the address book show it.
    void approvalCreatesTheMembership() {
        // Uses seeded applicant 3 of Gongshu, who belongs to no organization yet.
        const QString mobile = gongshuApplicantMobile(3);
        const QString applicationId = applicationOf(mobile, gongshuId);
        const qint64 before = pendingCount(gongshuId, wangMobile);
        QVERIFY(companyIdsOf(mobile).isEmpty());

        // Approval sets status "1" and makes the applicant a member of Gongshu only, with role
        // member; the pending count drops by exactly one, e.g. 120 to 119.
        QCOMPARE(messageOf(decide(applicationId, QStringLiteral("1"), QString(), wangMobile)), QStringLiteral("ok"));
        QCOMPARE(statusOf(applicationId, mobile), QStringLiteral("1"));
        QCOMPARE(companyIdsOf(mobile), QStringList{gongshuId});
        QCOMPARE(get(companiesPath, mobile).value(key("data"))[0][key("role")].toString(), member);
        QCOMPARE(pendingCount(gongshuId, wangMobile), before - 1);
        // A second decision on the same application is refused as already handled.
        QCOMPARE(messageOf(decide(applicationId, QStringLiteral("2"), QString(), wangMobile)),
                 QStringLiteral("该申请已处理"));

        const std::optional<QJsonObject> entry = entryOf(addressBook(wangMobile), gongshuId);
        QVERIFY(entry);
        // The applicant's user id comes from the application's employeeId, since the address book
        // lists members by id.
        const QString applicantId = detail(applicationId, mobile).value(key("data"))[key("employeeId")].toString();
        const std::optional<QJsonObject> newMember = memberOf(*entry, applicantId);
        QVERIFY(newMember);
        QCOMPARE(newMember->value(key("role")).toString(), member);
        const std::optional<QJsonObject> superAdministrator = memberOf(*entry, wangId);
        QVERIFY(superAdministrator);
        // The new member's ecId is non-empty and differs from the super administrator's, so each
        // membership gets its own id.
        QVERIFY(!newMember->value(key("ecId")).toString().isEmpty());
        QVERIFY(newMember->value(key("ecId")) != superAdministrator->value(key("ecId")));
    }

    // What the backend's staff decide through the development endpoint changes the same state.
    void staffDecideThroughTheDevelopmentEndpoint() {
        // Uses seeded applicant 4 of Gongshu; the staff refusal is final, so the later approval is
        // refused as already handled.
        const QString mobile = gongshuApplicantMobile(4);
        const QString applicationId = applicationOf(mobile, gongshuId);
        QCOMPARE(staffDecide(applicationId, false, QStringLiteral("资料不全")), QStringLiteral("ok"));
        QCOMPARE(staffDecide(applicationId, true, QString()), QStringLiteral("该申请已处理"));
        // The refusal is stored with status "2" and the staff remark, and the applicant joins
        // nothing.
        const QJsonObject refused = detail(applicationId, mobile).value(key("data")).toObject();
        QCOMPARE(refused.value(key("approveStatus")).toString(), QStringLiteral("2"));
        QCOMPARE(refused.value(key("approveRemark")).toString(), QStringLiteral("资料不全"));
        QVERIFY(companyIdsOf(mobile).isEmpty());
        const QJsonObject notice = newestNotice(mobile);
        // The applicant's newest notice carries the same command that noticesFollowTheApplication
        // expects after an approval; its title tells the two outcomes apart.
        QCOMPARE(notice.value(key("command")).toString(), QStringLiteral("1020202"));
        QVERIFY(notice.value(key("title")).toString().contains(QStringLiteral("未通过")));
    }

    void registrationsAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<bool>("rightSmsCode");
        QTest::addColumn<QString>("message");
        // Each row but the first uses its own fresh mobile, so earlier rows can't register it:
        // three spaces as a name, eleven characters against a limit of ten, ten digits, a leading
        // 2, and an unknown organization.
        QTest::newRow("registered mobile")
            << QStringLiteral("林某") << linMobile << QString() << true << QStringLiteral("该手机号已注册");
        QTest::newRow("wrong SMS code") << QStringLiteral("赵新") << QStringLiteral("15900000001") << QString() << false
                                        << QStringLiteral("短信验证码错误或已过期");
        QTest::newRow("blank name") << QStringLiteral("   ") << QStringLiteral("15900000002") << QString() << true
                                    << QStringLiteral("请输入真实姓名");
        QTest::newRow("name too long") << QStringLiteral("一二三四五六七八九十壹") << QStringLiteral("15900000003")
                                       << QString() << true << QStringLiteral("姓名不能超过10个字");
        QTest::newRow("mobile too short") << QStringLiteral("赵新") << QStringLiteral("1590000000") << QString() << true
                                          << QStringLiteral("手机号格式不正确");
        QTest::newRow("mobile not starting with 1") << QStringLiteral("赵新") << QStringLiteral("25900000004")
                                                    << QString() << true << QStringLiteral("手机号格式不正确");
        QTest::newRow("unknown organization") << QStringLiteral("赵新") << QStringLiteral("15900000005")
                                              << unknownCompanyId << true << QStringLiteral("机构不存在");
    }

    void registrationsAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, companyId);
        QFETCH(bool, rightSmsCode);
        QFETCH(QString, message);
        // Recorded before the attempt, so the registered-mobile row expects true both times and
        // the others false.
        const bool registeredBefore = isRegistered(mobile);
        const QJsonObject envelope =
            postQuery(registerPath, registration(name, mobile, companyId, rightSmsCode), QString());
        QCOMPARE(messageOf(envelope), message);
        // data must be present as JSON null; a missing data key would read as undefined and fail
        // this check.
        QVERIFY(envelope.value(key("data")).isNull());
        QCOMPARE(isRegistered(mobile), registeredBefore);
    }

    // A registration signs in at once; the organization it names gets a pending application, no member.
    void registrationSignsInAndApplies() {
        // A mobile used by no other test.
        const QString mobile = QStringLiteral("15900000101");
        const QJsonObject envelope =
            postQuery(registerPath, registration(QStringLiteral(" 钱多多 "), mobile, committeeId), QString());
        QCOMPARE(messageOf(envelope), QStringLiteral("ok"));
        const QJsonObject user = envelope.value(key("data")).toObject();
        // The surrounding spaces of the name sent are trimmed in the stored name.
        QCOMPARE(user.value(key("employeeName")).toString(), QStringLiteral("钱多多"));
        QCOMPARE(user.value(key("mobile")).toString(), mobile);
        // The register reply carries its own access token, which is cached so later helpers don't
        // need to sign in.
        tokens_.insert(mobile, user.value(key("accessToken")).toString().toUtf8());
        QVERIFY(!tokens_.value(mobile).isEmpty());

        // No organization yet: the committee named at registration only gets a pending
        // application, the single entry in the history.
        QCOMPARE(get(companiesPath, mobile).value(key("data")).toArray(), QJsonArray());
        const QJsonArray joins = history(mobile);
        QCOMPARE(joins.size(), 1);
        QCOMPARE(joins.first()[key("companyName")].toString(), committeeName);
        QCOMPARE(joins.first()[key("approveStatus")].toString(), pending);
        // Registering the same mobile again, this time without an organization, is refused.
        QCOMPARE(
            messageOf(postQuery(registerPath, registration(QStringLiteral("钱多多"), mobile, QString()), QString())),
            QStringLiteral("该手机号已注册"));
    }

    // Filing notifies the organization's administrators, deciding notifies the applicant: pushed over
    // STOMP and kept in the message centre.
    void noticesFollowTheApplication() {
        // The administrator listens before anything is filed, and the test waits for its
        // subscription so the notice about the filing can't arrive before it.
        auto administrator = std::make_unique<NoticeListener>(fixture_.baseUrl(), zhouId, tokenOf(zhouMobile));
        QVERIFY(waitForSubscriptions(1));

        const QString mobile = QStringLiteral("15900000201");
        const QJsonObject user =
            postQuery(registerPath, registration(QStringLiteral("孙悦"), mobile, committeeId), QString())
                .value(key("data"))
                .toObject();
        tokens_.insert(mobile, user.value(key("accessToken")).toString().toUtf8());
        // The administrator receives exactly one command, that of a filed application.
        QTRY_COMPARE(administrator->commands(), QStringList{QStringLiteral("1020101")});
        // Both zhouMobile and linMobile find the filing as their newest notice in the message
        // centre.
        for (const QString &admin : {zhouMobile, linMobile}) {
            const QJsonObject filed = newestNotice(admin);
            QCOMPARE(filed.value(key("command")).toString(), QStringLiteral("1020101"));
            // The notice's content is itself a JSON text and is parsed a second time to read
            // extras and the applicant's name.
            const QJsonObject content =
                QJsonDocument::fromJson(filed.value(key("content")).toString().toUtf8()).object();
            QCOMPARE(content.value(key("extras"))[key("companyId")].toString(), committeeId);
            QCOMPARE(content.value(QStringLiteral("申请人")).toString(), QStringLiteral("孙悦"));
        }

        // The applicant listens under the id from the register reply; the frame log now has to
        // show two subscriptions in all.
        auto applicant = std::make_unique<NoticeListener>(fixture_.baseUrl(), user.value(key("id")).toString(),
                                                          tokens_.value(mobile));
        QVERIFY(waitForSubscriptions(2));
        QCOMPARE(messageOf(decide(applicationOf(mobile, committeeId), QStringLiteral("1"), QString(), zhouMobile)),
                 QStringLiteral("ok"));
        // The applicant receives exactly one command; its title names the committee joined, and
        // the membership is in place.
        QTRY_COMPARE(applicant->commands(), QStringList{QStringLiteral("1020202")});
        QCOMPARE(newestNotice(mobile).value(key("title")).toString(), QStringLiteral("您已加入") + committeeName);
        QCOMPARE(companyIdsOf(mobile), QStringList{committeeId});
        bool messagesSent = false;
        // At least one MESSAGE frame must appear as sent in the server's frame log.
        for (const QJsonValue &frame : server().stompFrames()) {
            messagesSent |= frame[key("direction")].toString() == QLatin1String("sent") &&
                            frame[key("command")].toString() == QLatin1String("MESSAGE");
        }
        QVERIFY(messagesSent);
    }

    void addressBookOfAnAdministrator() {
        // linMobile belongs to two organizations: super administrator of the committee and a
        // member of the law firm.
        const QJsonArray book = addressBook(linMobile);
        QCOMPARE(book.size(), 2);
        const QJsonObject committeeEntry = *entryOf(book, committeeId);
        QCOMPARE(committeeEntry.value(key("role")).toString(), superAdministrator);
        QCOMPARE(committeeEntry.value(key("businessType")).toString(), peopleMediation);
        // The entry's totalNewEmployee must equal the count endpoint's answer for the same
        // organization and user.
        QCOMPARE(committeeEntry.value(key("totalNewEmployee")).toInteger(), pendingCount(committeeId, linMobile));
        QCOMPARE(committeeEntry.value(key("company"))[key("id")].toString(), committeeId);
        QCOMPARE(committeeEntry.value(key("company"))[key("role")].toString(), superAdministrator);
        const QSet<QString> empKeys{key("employeeName"),
                                    key("id"),
                                    key("role"),
                                    key("mobile"),
                                    key("status"),
                                    key("headImgUrl"),
                                    key("ecId"),
                                    key("isHideMobile"),
                                    key("orderReceivingStatus"),
                                    key("isQualificationCertification"),
                                    key("isRealNameAuthentication"),
                                    key("description")};
        // Each member has exactly these twelve fields, and ecIds are unique within the committee.
        QSet<QString> ecIds;
        const QJsonArray members = committeeEntry.value(key("empList")).toArray();
        for (const QJsonValue &member : members) {
            QCOMPARE(keysOf(member.toObject()), empKeys);
            ecIds.insert(member[key("ecId")].toString());
        }
        QCOMPARE(ecIds.size(), members.size());
        // Dereferenced directly, so zhouId has to be listed among the committee's members.
        QCOMPARE(memberOf(committeeEntry, zhouId)->value(key("mobile")).toString(), zhouMobile);
        // A member of the law firm counts no applications there.
        QCOMPARE(entryOf(book, lawFirmId)->value(key("totalNewEmployee")).toInteger(-1), 0);
    }

    void addressBookSearchesByName() {
        // A name search narrows both levels: one organization with one member; an unknown name
        // gives an empty array, not entries with empty member lists.
        const QJsonArray book = addressBook(linMobile, QStringLiteral("王"));
        QCOMPARE(book.size(), 1);
        const QJsonArray members = book.first()[key("empList")].toArray();
        QCOMPARE(members.size(), 1);
        QCOMPARE(members.first()[key("employeeName")].toString(), wangName);
        QCOMPARE(addressBook(linMobile, QStringLiteral("不存在的人")), QJsonArray());
    }

    // The Gongshu committee hides its members' mobiles from ordinary members, not from its
    // administrators, and nobody's own number.
    void hiddenMobilesAreMaskedForMembers() {
        // Seeded applicant 5 is approved by staff first so the address book lists them as a member
        // of Gongshu.
        const QString mobile = gongshuApplicantMobile(5);
        staffDecide(applicationOf(mobile, gongshuId), true, QString());
        const QString ownId = get(QStringLiteral("/user-service/employeeI/getEmployeeInfo"), mobile)
                                  .value(key("data"))[key("id")]
                                  .toString();
        const QJsonObject asMember = *entryOf(addressBook(mobile), gongshuId);
        // As a member, other members' numbers come masked, keeping the first three and the last
        // four of the eleven digits with four stars between them; the member's own number stays
        // whole.
        QCOMPARE(asMember.value(key("company"))[key("isHideMobile")].toString(), QStringLiteral("1"));
        QCOMPARE(memberOf(asMember, wangId)->value(key("mobile")).toString(), QStringLiteral("136****6000"));
        QCOMPARE(memberOf(asMember, wangId)->value(key("isHideMobile")).toString(), QStringLiteral("1"));
        QCOMPARE(memberOf(asMember, ownId)->value(key("mobile")).toString(), mobile);
        // The super administrator sees the new member's full number.
        const QJsonObject asAdministrator = *entryOf(addressBook(wangMobile), gongshuId);
        QCOMPARE(memberOf(asAdministrator, ownId)->value(key("mobile")).toString(), mobile);
    }
};

// Runs the tests under a non-GUI application, whose event loop the socket, qWaitFor and
// QTRY_COMPARE rely on; the moc include is needed because the Q_OBJECT class is defined in this
// file.
QTEST_GUILESS_MAIN(TestDevServerOrganizations)
#include "tst_devserver_organizations.moc"
