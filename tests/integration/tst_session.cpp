#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "support/dev_server_process.h"
#include "support/recording_feedback.h"
#include "support/test_storage.h"
#include "support/wait_for.h"
#include "util/sp_helper.h"
#include "view_model/login_model.h"
#include "view_model/user_model.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

class TestSession : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    std::unique_ptr<TestStorage> storage_;
    std::unique_ptr<ApiClient> client_;
    std::unique_ptr<UserService> users_;

    std::shared_ptr<LoginModel> newLogin(std::shared_ptr<UserModel> userModel) {
        return std::make_shared<LoginModel>(std::move(userModel), *users_);
    }

    // Loads a picture and sends an SMS code: answers the SMS code the devserver printed.
    QString prepareCodes(LoginModel &login, const QString &mobile) {
        if (!TestAwait::waitFor(login.getImgCode()) || !TestAwait::waitFor(login.sendLoginSmsCode(mobile))) {
            return QString();
        }
        return server_.lastSmsCode(mobile);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(server_.start());
        client_ = std::make_unique<ApiClient>(server_.baseUrl());
        users_ = std::make_unique<UserService>(*client_);
    }

    void init() { storage_ = std::make_unique<TestStorage>(); }
    void cleanup() { storage_.reset(); }

    void loginStoresTheUser() {
        auto userModel = std::make_shared<UserModel>(*users_);
        auto login = newLogin(userModel);
        const QString code = prepareCodes(*login, DevServerProcess::demoMobile);
        QCOMPARE(code.size(), 6);
        QVERIFY(login->imgCodeImage()->startsWith("<svg"));
        QVERIFY(login->imgCodeMatches(login->imgCode().toLower()));
        QVERIFY(login->imgCodeMatches(login->imgCode().toUpper()));

        QVERIFY(TestAwait::waitFor(login->loginByCode(DevServerProcess::demoMobile, code, login->imgCode().toLower())));
        QCOMPARE(login->viewState(), ViewState::idle);
        QVERIFY(userModel->isLogin());
        QVERIFY(!SpHelper::getUserToken().isEmpty());
        QCOMPARE(SpHelper::getUserName(), QStringLiteral("林清岚"));
        QCOMPARE(StorageManager::getString(StorageKeys::loginName), DevServerProcess::demoMobile);

        const QList<Company> companies = TestAwait::waitFor(AddressService(*client_).getMyCompanyData());
        QCOMPARE(companies.size(), 2);
        QCOMPARE(companies.first().myJobRole(), JobRoleType::superAdmin);
    }

    void threeFailuresReplaceThePicture() {
        RecordingFeedback feedback;
        auto login = newLogin(std::make_shared<UserModel>(*users_));
        QVERIFY(!prepareCodes(*login, DevServerProcess::demoMobile).isEmpty());
        const QString firstPicture = login->imgCodeId();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(!TestAwait::waitFor(login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"),
                                                           QStringLiteral("xxxx"))));
            QCOMPARE(login->errorTimes(), attempt);
        }
        QCOMPARE(login->viewStateError()->message, QStringLiteral("图形验证码错误或已过期"));
        QCOMPARE(login->imgCodeId(), firstPicture);
        QVERIFY(!TestAwait::waitFor(
            login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"), QStringLiteral("xxxx"))));
        QTRY_VERIFY(login->imgCodeId() != firstPicture);
        QCOMPARE(login->errorTimes(), 0);
        const QString secondPicture = login->imgCodeId();
        QVERIFY(!TestAwait::waitFor(
            login->loginByCode(DevServerProcess::demoMobile, QStringLiteral("000000"), QStringLiteral("xxxx"))));
        QTest::qWait(200);
        QCOMPARE(login->imgCodeId(), secondPicture);
        QCOMPARE(login->errorTimes(), 1);
    }

    void smsCodeForAnUnknownNumberFails() {
        RecordingFeedback feedback;
        auto login = newLogin(std::make_shared<UserModel>(*users_));
        QVERIFY(!TestAwait::waitFor(login->sendLoginSmsCode(QStringLiteral("13000000000"))));
        QTRY_COMPARE(feedback.shown, QStringList{QStringLiteral("toast:该手机号未注册")});
    }

    void fastLoginRenewsTheToken() {
        StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile));
        const QString oldToken = SpHelper::getUserToken();
        auto userModel = std::make_shared<UserModel>(*users_);
        QVERIFY(TestAwait::waitFor(userModel->autoLogin()));
        const QString newToken = SpHelper::getUserToken();
        QVERIFY(!newToken.isEmpty());
        QVERIFY(newToken != oldToken);

        QVERIFY(TestAwait::waitFor(userModel->refreshUser()));
        QCOMPARE(SpHelper::getUserToken(), newToken);
        QCOMPARE(userModel->user()->certificationStatus, QStringLiteral("2"));

        // The old token no longer works.
        UserInfo stale = *userModel->user();
        stale.accessToken = oldToken;
        StorageManager::putObject(StorageKeys::user, stale.toJson());
        bool rejected = false;
        try {
            TestAwait::waitFor(users_->getUserInfo());
        } catch (const HttpError &error) {
            rejected = error.statusCode() == 401;
        }
        QVERIFY(rejected);
    }

    void fastLoginWithoutABackendAnswersFalse() {
        StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile));
        ApiClient nowhere(QStringLiteral("http://127.0.0.1:9/api"));
        UserService service(nowhere);
        auto userModel = std::make_shared<UserModel>(service);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!TestAwait::waitFor(userModel->autoLogin()));
        QVERIFY(clock.elapsed() < 15000);
        QVERIFY(userModel->isLogin());  // the stored user stays until a login overwrites it
    }

    void versionCheck() {
        AppVersionService versions(*client_);
        const AppRemoteVersionInfo older = TestAwait::waitFor(
            versions.checkAppVersion(AppVersionService::optSystem(), QStringLiteral("cn.chenglan.chenglan"), QStringLiteral("3")));
        QVERIFY(older.newVersionAvailable());
        QVERIFY(!older.content.isEmpty());
        QVERIFY(!older.isForce);
        const AppRemoteVersionInfo newest = TestAwait::waitFor(
            versions.checkAppVersion(AppVersionService::optSystem(), QStringLiteral("cn.chenglan.chenglan"), QStringLiteral("9")));
        QVERIFY(!newest.newVersionAvailable());
        QCOMPARE(AppVersionService::optSystem(), QStringLiteral("3"));
    }

    void noUserMeansNoFastLogin() {
        auto userModel = std::make_shared<UserModel>(*users_);
        QVERIFY(!userModel->isLogin());
        QVERIFY(!TestAwait::waitFor(userModel->autoLogin()));
        QVERIFY(!TestAwait::waitFor(userModel->refreshUser()));
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
