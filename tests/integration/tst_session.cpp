/*
 * Integration tests that drive the session view models and services against a local development
 * server started by DevServerFixture, covering SMS login, fast login, profile refresh, logout
 * during a refresh and the version check. Each slot builds fresh UserModel and LoginModel objects
 * around the shared UserService singleton, awaits their coroutines with TestAwait::waitFor, and
 * then checks three things: the model state, the values persisted through SpHelper and
 * StorageManager, and the requests the server recorded. The fixture's init and cleanup run around
 * every slot, so a test that needs a signed-in user calls fixture_.signIn() itself. Server faults
 * and records are set per test, through setFault and clearRecords.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/wait_for.h"
#include "view_model/session/login_model.h"
#include "view_model/session/user_model.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

namespace {

const QString certificationPath = QStringLiteral("/user-service/certification/getByEmployee");
const QString profilePath = QStringLiteral("/user-service/employeeI/getEmployeeInfo");
const QString pictureCodePath = QStringLiteral("/user-service/employeeAppI/getImgCode");

// Runs a task on its own and puts its answer where the test looks for it.
QCoro::Task<> answerInto(QCoro::Task<bool> task, std::shared_ptr<std::optional<bool>> answer) {
    const bool value = co_await task;
    *answer = value;
}

// Linear scan of the server's recorded requests by their "path" field; an empty array yields
// false.
bool anyRequestTo(const QJsonArray &requests, const QString &path) {
    for (const QJsonValue &request : requests) {
        if (request.toObject().value(QStringLiteral("path")).toString() == path) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TestSession : public QObject {
    Q_OBJECT

private:
    DevServerFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    static UserService &users() { return UserService::instance(); }

    std::shared_ptr<LoginModel> newLogin(std::shared_ptr<UserModel> userModel) {
        return std::make_shared<LoginModel>(std::move(userModel), users());
    }

    // Loads a picture and sends an SMS code: answers the SMS code the devserver printed.
    QString prepareCodes(LoginModel &login, const QString &mobile) {
        // Short-circuits: if the picture fails to load, no SMS is requested. Either failure gives
        // an empty string, which callers check through its size or isEmpty.
        if (!TestAwait::waitFor(login.getImgCode()) || !TestAwait::waitFor(login.sendLoginSmsCode(mobile))) {
            return QString();
        }
        return server().lastSmsCode(mobile);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void loginStoresTheUser() {
        auto userModel = std::make_shared<UserModel>(users());
        auto login = newLogin(userModel);
        const QString code = prepareCodes(*login, DevServerProcess::demoMobile);
        QCOMPARE(code.size(), 6);
        QVERIFY(login->imgCodeImage()->startsWith("<svg"));
        // The picture code is checked case-insensitively: both the lower and upper forms of the
        // code the model holds must match.
        QVERIFY(login->imgCodeMatches(login->imgCode().toLower()));
        QVERIFY(login->imgCodeMatches(login->imgCode().toUpper()));

        // The SMS code and the lower-cased picture code are the inputs to this login; a success
        // must leave the model idle, the user logged in and the token, name and login mobile
        // persisted.
        QVERIFY(TestAwait::waitFor(login->loginByCode(DevServerProcess::demoMobile, code, login->imgCode().toLower())));
        QCOMPARE(login->viewState(), ViewState::idle);
        QVERIFY(userModel->isLogin());
        QVERIFY(!SpHelper::getUserToken().isEmpty());
        QCOMPARE(SpHelper::getUserName(), QStringLiteral("林清岚"));
        QCOMPARE(StorageManager::getString(StorageKeys::loginName), DevServerProcess::demoMobile);

        const QList<Company> companies = TestAwait::waitFor(AddressService::instance().getMyCompanyData());
        // The demo account belongs to two companies, and the first one makes it super admin; this
        // is read back through AddressService with the new token.
        QCOMPARE(companies.size(), 2);
        QCOMPARE(companies.first().myJobRole(), JobRoleType::superAdmin);
    }

    void threeFailuresReplaceThePicture() {
        RecordingFeedback feedback;
        auto login = newLogin(std::make_shared<UserModel>(users()));
        QVERIFY(!prepareCodes(*login, DevServerProcess::demoMobile).isEmpty());
        const QString firstPicture = login->imgCodeId();
        // Attempts 1 and 2 each raise errorTimes by one while the picture stays the same; the
        // wrong codes are rejected with the picture-code error message.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(!TestAwait::waitFor(login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"),
                                                           QStringLiteral("xxxx"))));
            QCOMPARE(login->errorTimes(), attempt);
        }
        QCOMPARE(login->viewStateError()->message, QStringLiteral("图形验证码错误或已过期"));
        QCOMPARE(login->imgCodeId(), firstPicture);
        QVERIFY(!TestAwait::waitFor(
            login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"), QStringLiteral("xxxx"))));
        // The third failure replaces the picture asynchronously, hence QTRY, and resets the
        // counter to 0.
        QTRY_VERIFY(login->imgCodeId() != firstPicture);
        QCOMPARE(login->errorTimes(), 0);
        const QString secondPicture = login->imgCodeId();
        // Clearing the records means the later check only sees requests made after the picture was
        // replaced.
        server().clearRecords();
        QVERIFY(!TestAwait::waitFor(
            login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"), QStringLiteral("xxxx"))));
        // A new picture would have been asked for before this later request reached the server.
        TestAwait::waitFor(AppVersionService::instance().checkAppVersion(
            AppVersionService::optSystem(), QStringLiteral("cn.chenglan.chenglan"), QStringLiteral("9")));
        // The version request works as a barrier: it was issued after the fourth failure, so once
        // the server has seen it, an earlier picture request would be recorded as well.
        QVERIFY(
            server().waitForRequest(QStringLiteral("GET"), QStringLiteral("/version-service/version/checkVersion")));
        QVERIFY(!anyRequestTo(server().requests(), pictureCodePath));
        QCOMPARE(login->imgCodeId(), secondPicture);
        // A fourth failure counts as the first of a new round of three, so the picture is kept.
        QCOMPARE(login->errorTimes(), 1);
    }

    void smsCodeForAnUnknownNumberFails() {
        RecordingFeedback feedback;
        auto login = newLogin(std::make_shared<UserModel>(users()));
        QVERIFY(!TestAwait::waitFor(login->sendLoginSmsCode(QStringLiteral("13000000000"))));
        // The unregistered number must produce exactly one toast and nothing else through the
        // recording feedback.
        QTRY_COMPARE(feedback.shown, QStringList{QStringLiteral("toast:该手机号未注册")});
    }

    void fastLoginRenewsTheToken() {
        fixture_.signIn();
        const QString oldToken = SpHelper::getUserToken();
        auto userModel = std::make_shared<UserModel>(users());
        // autoLogin starts from the user stored by signIn and must store a token different from
        // the one it started with.
        QVERIFY(TestAwait::waitFor(userModel->autoLogin()));
        const QString newToken = SpHelper::getUserToken();
        QVERIFY(!newToken.isEmpty());
        QVERIFY(newToken != oldToken);

        // A refresh after fast login must keep the renewed token and bring in the certification
        // status.
        QVERIFY(TestAwait::waitFor(userModel->refreshUser()));
        QCOMPARE(SpHelper::getUserToken(), newToken);
        QCOMPARE(userModel->user()->certificationStatus, QStringLiteral("2"));

        // The old token no longer works.
        UserInfo stale = *userModel->user();
        // Writes the user back with the old token so the next request carries it; the service is
        // expected to throw HttpError. Only a 401 sets rejected, so a success or any other status
        // fails the test.
        stale.accessToken = oldToken;
        StorageManager::putObject(StorageKeys::user, stale.toJson());
        bool rejected = false;
        try {
            TestAwait::waitFor(users().getUserInfo());
        } catch (const HttpError &error) {
            rejected = error.statusCode() == 401;
        }
        QVERIFY(rejected);
    }

    // The profile answer makes the new record; token, role and identity card stay as stored.
    void refreshTakesTheProfileAndKeepsTheSession() {
        // The signed-in record is changed before storage. The name shows what the profile answer
        // replaces, while the role and identity card show what the refresh must keep.
        QJsonObject stored = server().signIn(DevServerProcess::demoMobile);
        const QString token = stored.value(QStringLiteral("accessToken")).toString();
        stored.insert(QStringLiteral("employeeName"), QStringLiteral("旧名字"));
        stored.insert(QStringLiteral("role"), QStringLiteral("7"));
        stored.insert(QStringLiteral("idCard"), QStringLiteral("330106199001011234"));
        StorageManager::putObject(StorageKeys::user, stored);
        auto userModel = std::make_shared<UserModel>(users());
        QVERIFY(TestAwait::waitFor(userModel->refreshUser()));
        // A direct profile call gives the reference values that the refreshed record must copy
        // field by field.
        const UserInfo profile = TestAwait::waitFor(users().getUserInfo());
        const UserInfo refreshed = *userModel->user();
        QCOMPARE(refreshed.employeeName, std::optional<QString>(QStringLiteral("林清岚")));
        QCOMPARE(refreshed.employeeName, profile.employeeName);
        QCOMPARE(refreshed.mobile, profile.mobile);
        QCOMPARE(refreshed.serviceAreasName, profile.serviceAreasName);
        QCOMPARE(refreshed.accessToken, std::optional<QString>(token));
        QCOMPARE(refreshed.role, std::optional<QString>(QStringLiteral("7")));
        QCOMPARE(refreshed.idCard, std::optional<QString>(QStringLiteral("330106199001011234")));
        QCOMPARE(refreshed.certificationStatus, QStringLiteral("2"));
        // The persisted name is updated asynchronously, hence QTRY.
        QTRY_COMPARE(SpHelper::getUserName(), QStringLiteral("林清岚"));
        QCOMPARE(SpHelper::getUserToken(), token);
    }

    // A logout while either request of the refresh is under way leaves the application signed out.
    void logoutDuringRefreshStaysSignedOut_data() {
        // Each row names the request that the server slows down, so the logout lands while that
        // step of the refresh is outstanding.
        QTest::addColumn<QString>("slowPath");
        QTest::newRow("during the certification request") << certificationPath;
        QTest::newRow("during the profile request") << profilePath;
    }
    void logoutDuringRefreshStaysSignedOut() {
        QFETCH(QString, slowPath);
        fixture_.signIn();
        auto userModel = std::make_shared<UserModel>(users());
        server().clearRecords();
        // Delays the chosen path by 1000 ms so that clearUser can run while the request is still
        // in flight.
        server().setFault(slowPath, {{QStringLiteral("delayMs"), 1000}}, 1);
        auto answer = std::make_shared<std::optional<bool>>();
        answerInto(userModel->refreshUser(), answer);
        // Waiting for the slow request proves the refresh has reached that step before the logout.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), slowPath));
        QVERIFY(!answer->has_value());
        TestAwait::waitFor(userModel->clearUser());
        // The 15 s timeout leaves room for the 1000 ms delay plus the rest of the refresh.
        QTRY_VERIFY_WITH_TIMEOUT(answer->has_value(), 15000);
        // The interrupted refresh must answer false and must not write the user or token back
        // after the logout cleared them.
        QCOMPARE(**answer, false);
        QVERIFY(!userModel->isLogin());
        QVERIFY(!StorageManager::getObject(StorageKeys::user));
        QCOMPARE(SpHelper::getUserToken(), QString());
    }

    void fastLoginWithoutABackendAnswersFalse() {
        fixture_.signIn();
        // A client pointed at a loopback address with no backend, so each request of the fast
        // login fails at the connection level.
        ApiClient nowhere(QStringLiteral("http://127.0.0.1:9/api"));
        UserService service(nowhere);
        auto userModel = std::make_shared<UserModel>(service);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!TestAwait::waitFor(userModel->autoLogin()));
        // The failure must surface in under 15 s rather than hang.
        QVERIFY(clock.elapsed() < 15000);
        QVERIFY(userModel->isLogin());  // the stored user stays until a login overwrites it
    }

    void versionCheck() {
        // Publishes versionCode 5. Current code "3" is older and so sees an update; "9" is newer
        // and sees none.
        server().publishVersion({{QStringLiteral("optSystem"), AppVersionService::optSystem()},
                                 {QStringLiteral("versionCode"), 5},
                                 {QStringLiteral("version"), QStringLiteral("1.1.0")},
                                 {QStringLiteral("content"), QStringLiteral("1. 案件列表加载更快")}});
        AppVersionService &versions = AppVersionService::instance();
        const AppRemoteVersionInfo older = TestAwait::waitFor(
            versions.checkAppVersion(AppVersionService::optSystem(), QStringLiteral("cn.chenglan.chenglan"), QStringLiteral("3")));
        QVERIFY(older.newVersionAvailable());
        QVERIFY(!older.content.isEmpty());
        QVERIFY(!older.isForce);
        const AppRemoteVersionInfo newest = TestAwait::waitFor(
            versions.checkAppVersion(AppVersionService::optSystem(), QStringLiteral("cn.chenglan.chenglan"), QStringLiteral("9")));
        QVERIFY(!newest.newVersionAvailable());
        QCOMPARE(AppVersionService::optSystem(), QStringLiteral("3"));
        // Withdraws the published version so that later tests see none.
        server().withdrawVersions();
    }

    void noUserMeansNoFastLogin() {
        auto userModel = std::make_shared<UserModel>(users());
        QVERIFY(!userModel->isLogin());
        // With nothing stored, both fast login and refresh answer false.
        QVERIFY(!TestAwait::waitFor(userModel->autoLogin()));
        QVERIFY(!TestAwait::waitFor(userModel->refreshUser()));
    }
};

// The GUI-less main uses a core application, which is enough for network and coroutine work.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
