/*
 * Integration tests for the settings screens' models against the development server through
 * ServiceFixture: push switch, cache clearing, login devices, the two-step mobile change and
 * account closing. Each test signs in a demo person or registers a fresh number, builds the model
 * around the UserService singleton, awaits its coroutines and checks three things. Those are the
 * model's state, the feedback lines collected by fixture_.shown(), and the server's verdict on
 * tokens. Tokens are probed with raw HTTP requests, bypassing the application client, so a 401
 * shows that the server itself ended a session.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/refusal_of.h"
#include "support/service_fixture.h"
#include "support/sms_sign_in.h"
#include "support/test_files.h"
#include "support/wait_for.h"
#include "util/file_util.h"
#include "util/platform_utils.h"
#include "view_model/session/user_model.h"
#include "view_model/settings/account_cancellation_model.h"
#include "view_model/settings/login_device_model.h"
#include "view_model/settings/system_settings_model.h"
#include "view_model/settings/update_phone_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString profilePath = QStringLiteral("/user-service/employeeI/getEmployeeInfo");
const QString otherDevice = QStringLiteral("test-device-other");

// Numbers no demo person has, one per test that registers an account.
QString freshMobile() {
    // Static counter shared by every call in the process, so each call returns a new 11-digit
    // number: the first is "15700000001", the second "15700000002". The numbers are only unique
    // within one run of this executable.
    static int next = 0;
    return QStringLiteral("1570000%1").arg(++next, 4, 10, QLatin1Char('0'));
}

bool writeFile(const QString &path, const QByteArray &content) {
    // Creates any missing parent folders first. The result is false if the file cannot be opened
    // or fewer bytes than given were written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

class TestSettingsServices : public QObject {
    Q_OBJECT

private:
    ServiceFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    static UserService &users() { return UserService::instance(); }

    // The HTTP status a request with this token gets from a signed-in endpoint.
    int statusWithToken(const QString &token) {
        // Sends the token as the raw Authorization header on a GET of the profile path and returns
        // only the HTTP status, for example 200 for a live session and 401 for an ended one.
        return server()
            .send("GET", QUrl(fixture_.devServer().baseUrl() + profilePath), {}, {{"Authorization", token.toUtf8()}})
            .status;
    }

    // A session of the signed-in account opened elsewhere, as another device would hold it.
    QString sessionOnDevice(const QString &mobile, const QString &deviceId) {
        // A development-server endpoint opens a session for the mobile on the named device and
        // returns its token from the "token" field.
        return server()
            .call("POST", QStringLiteral("/dev/session?mobile=%1&deviceId=%2").arg(mobile, deviceId))
            .toObject()
            .value(QStringLiteral("token"))
            .toString();
    }

    std::shared_ptr<UserModel> storedUserModel() { return std::make_shared<UserModel>(users()); }

    // clearMemory is the callback the model calls to drop pictures held in memory; the default is
    // an empty function.
    std::shared_ptr<SystemSettingsModel> settingsModel(std::function<void()> clearMemory = {}) {
        return std::make_shared<SystemSettingsModel>(
            SystemSettingsModel::Services{users(), AppVersionService::instance()}, storedUserModel(),
            std::move(clearMemory));
    }

    QString sentCode(UpdatePhoneModel &model, const QString &mobile) {
        // Returns the code the server printed for the number, or an empty string if sending
        // failed.
        return TestAwait::waitFor(model.sendSmsCode(mobile)) ? server().lastSmsCode(mobile) : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void pushSwitchSendsTheFlag() {
        fixture_.devServer().signIn(DemoPeople::zhouMobile);
        auto model = settingsModel();
        TestAwait::waitFor(model->initData());
        QVERIFY(model->newsStatus());
        // Switching notifications off sends flag 1 and switching them on sends flag 0; each state
        // is mirrored to SpHelper asynchronously, hence QTRY.
        QVERIFY(TestAwait::waitFor(model->setNewsNotify(false)));
        QVERIFY(server().lastRequest(QStringLiteral("/user-service/employeeI/updatePushFlag/1")));
        QVERIFY(!model->newsStatus());
        QTRY_VERIFY(!SpHelper::getNewsStatus());
        QVERIFY(TestAwait::waitFor(model->setNewsNotify(true)));
        QVERIFY(server().lastRequest(QStringLiteral("/user-service/employeeI/updatePushFlag/0")));
        QTRY_VERIFY(SpHelper::getNewsStatus());

        // A 500 answer on the off request must leave the switch on and show the server's message
        // as an error.
        server().setFault(
            QStringLiteral("/user-service/employeeI/updatePushFlag/1"),
            QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("设置失败")}}, 1);
        QVERIFY(!TestAwait::waitFor(model->setNewsNotify(false)));
        QVERIFY(model->newsStatus());
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:设置失败")));
    }

    // Clearing removes the application's cached pictures and the pictures in memory, never what other
    // programs keep in the system's temporary folder, nor what a link in the cache points at.
    void cacheClearingStaysInTheApplicationsFolder() {
        fixture_.devServer().signIn(DemoPeople::zhouMobile);
        const QString cache = FileUtil::cacheDirectory();
        QVERIFY(!cache.isEmpty());
        // Two files inside the cache, 2048 + 1024 = 3072 bytes. That is 3.00K, so any other size
        // means something outside was counted.
        QVERIFY(writeFile(cache + QStringLiteral("/pictures/data8/picture.cache"), QByteArray(2048, 'p')));
        QVERIFY(writeFile(cache + QStringLiteral("/previews/contract.pdf"), QByteArray(1024, 'd')));
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.filePath(QStringLiteral("kept.txt")), QByteArray(4096, 'k')));
        // A link inside the cache to a folder holding 4096 bytes: it must neither be counted nor
        // followed when deleting, only removed itself.
        QVERIFY(QFile::link(outside.path(), cache + QStringLiteral("/linked")));
        // The process id makes the planted file's name unique in the shared temporary folder.
        QFile planted(QDir::tempPath() +
                      QStringLiteral("/chenglan-test-planted-%1.txt").arg(QCoreApplication::applicationPid()));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("another program's file");
        planted.close();

        int memoryCleared = 0;
        auto model = settingsModel([&memoryCleared] { ++memoryCleared; });
        // The size reads "0K" until initData measures the folder.
        QCOMPARE(model->cacheSize(), QStringLiteral("0K"));
        TestAwait::waitFor(model->initData());
        QCOMPARE(model->cacheSize(), QStringLiteral("3.00K"));
        TestAwait::waitFor(model->clearCacheFile());
        // After clearing, the size is measured again and shows "0.00B"; the memory callback runs
        // exactly once.
        QCOMPARE(model->cacheSize(), QStringLiteral("0.00B"));
        QCOMPARE(memoryCleared, 1);
        QVERIFY(!QFile::exists(cache + QStringLiteral("/pictures/data8/picture.cache")));
        QVERIFY(!QFileInfo::exists(cache + QStringLiteral("/linked")));
        QVERIFY(QFile::exists(outside.filePath(QStringLiteral("kept.txt"))));
        QVERIFY(planted.exists());
        planted.remove();
    }

    // This device first with the others after it; removing another device ends its sessions, removing
    // this one is refused.
    void loginDevices() {
        // The other device signs in first, so the current device's entry is the newer one.
        QVERIFY(signInWithSms(server(), DemoPeople::linMobile, otherDevice, QStringLiteral("OtherBrand"), false));
        QVERIFY(
            signInWithSms(server(), DemoPeople::linMobile, PlatformUtils::getDeviceId(), QStringLiteral("ThisBrand")));
        const QString otherSession = sessionOnDevice(DemoPeople::linMobile, otherDevice);
        QCOMPARE(statusWithToken(otherSession), 200);

        auto model = std::make_shared<LoginDeviceModel>(users(), [] { return PlatformUtils::getDeviceId(); });
        QVERIFY(TestAwait::waitFor(model->initData()));
        // At least the two devices signed in here plus the session opened above must be listed.
        // The current device must be first and the only one flagged current.
        QVERIFY(model->devices().size() >= 3);
        QVERIFY(model->devices().first().isCurrent);
        QCOMPARE(model->devices().first().brand, QStringLiteral("ThisBrand"));
        QCOMPARE(std::count_if(model->devices().begin(), model->devices().end(),
                               [](const RecentLoginDevice &device) { return device.isCurrent; }),
                 1);

        // Removing the current device is refused by the server, called directly so that the model
        // does not filter the request.
        QCOMPARE(refusalOf(users().removeLoginDevice(PlatformUtils::getDeviceId())),
                 QStringLiteral("不能删除当前登录的设备"));
        QVERIFY(TestAwait::waitFor(model->removeDevice(otherDevice)));
        // Removing the other device ends its session on the server, while this device's own token
        // still gets 200.
        QCOMPARE(statusWithToken(otherSession), 401);
        QTRY_VERIFY(std::none_of(model->devices().begin(), model->devices().end(),
                                 [](const RecentLoginDevice &device) { return device.deviceId == otherDevice; }));
        QCOMPARE(statusWithToken(SpHelper::getUserToken()), 200);
    }

    void failedDeviceListIsAnError() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        // One 503 on the device list: the first initData fails and marks the model as errored, and
        // the retry succeeds with the fault used up.
        server().setFault(QStringLiteral("/user-service/employeeAppI/getLastEmployeeLogin"),
                          QJsonObject{{QStringLiteral("status"), 503}}, 1);
        auto model = std::make_shared<LoginDeviceModel>(users(), [] { return PlatformUtils::getDeviceId(); });
        QVERIFY(!TestAwait::waitFor(model->initData()));
        QVERIFY(model->isError());
        QVERIFY(TestAwait::waitFor(model->initData()));
        QVERIFY(!model->devices().isEmpty());
    }

    // The server binds the second step to the first: without a proof of the old number, a code for the
    // new number changes nothing. A code sent to another number does not prove the old one.
    void secondStepNeedsTheFirst() {
        const QString mobile = freshMobile();
        QVERIFY(registerWithSms(server(), QStringLiteral("测试甲"), mobile, otherDevice));
        const QString newMobile = freshMobile();
        auto model = std::make_shared<UpdatePhoneModel>(users());
        // The code goes to the new number, so using it as proof of the old number must be
        // rejected.
        const QString code = sentCode(*model, newMobile);
        QCOMPARE(code.size(), 6);
        QVERIFY(!TestAwait::waitFor(model->invalidSmsCode(code)));
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:验证码错误或已过期")));
        // Even with a valid code for the new number, the change is refused because the first step
        // was never passed, and the stored mobile stays the same.
        QVERIFY(!TestAwait::waitFor(model->updatePhone(newMobile, server().lastSmsCode(newMobile))));
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:请先验证原手机号")));
        QCOMPARE(TestAwait::waitFor(users().getUserInfo()).mobile, std::optional<QString>(mobile));
    }

    void codeCheckWithoutACodeSent() {
        fixture_.devServer().signIn(DemoPeople::zhouMobile);
        auto model = std::make_shared<UpdatePhoneModel>(users());
        server().clearRecords();
        // Without a code having been sent, both steps fail locally with one toast each. The empty
        // request record shows nothing reached the server.
        QVERIFY(!TestAwait::waitFor(model->invalidSmsCode(QStringLiteral("123456"))));
        QVERIFY(!TestAwait::waitFor(model->updatePhone(QStringLiteral("13511112222"), QStringLiteral("123456"))));
        QCOMPARE(fixture_.shown(),
                 (QStringList{QStringLiteral("toast:验证码错误"), QStringLiteral("toast:验证码错误")}));
        QVERIFY(server().requests().isEmpty());
    }

    // The whole change: the old number proved, the new one verified; every session ends and the account
    // signs in again with the new number only.
    void mobileChangeEndToEnd() {
        const QString mobile = freshMobile();
        const std::optional<UserInfo> account =
            registerWithSms(server(), QStringLiteral("测试乙"), mobile, otherDevice);
        QVERIFY(account);
        const QString oldToken = SpHelper::getUserToken();
        auto oldStep = std::make_shared<UpdatePhoneModel>(users());
        // An empty code is refused before the real proof with a code sent to the old number.
        QVERIFY(TestAwait::waitFor(oldStep->invalidSmsCode(QString())) == false);
        QVERIFY(TestAwait::waitFor(oldStep->invalidSmsCode(sentCode(*oldStep, mobile))));

        auto newStep = std::make_shared<UpdatePhoneModel>(users());
        // Asking to change to a number that is already registered is refused by the server,
        // whatever the code.
        QCOMPARE(refusalOf(
                     users().updatePhoneCode(DemoPeople::zhouMobile, QStringLiteral("000000"), QStringLiteral("none"))),
                 QStringLiteral("该手机号已被注册"));
        const QString newMobile = freshMobile();
        QVERIFY(TestAwait::waitFor(newStep->updatePhone(newMobile, sentCode(*newStep, newMobile))));
        QVERIFY(fixture_.shown().contains(QStringLiteral("success:手机号修改成功")));
        // After the change the old session is ended.
        QCOMPARE(statusWithToken(oldToken), 401);

        // Only the new number signs in again, and it reaches the same account id.
        QVERIFY(!signInWithSms(server(), mobile, otherDevice));
        const std::optional<UserInfo> again = signInWithSms(server(), newMobile, otherDevice);
        QVERIFY(again);
        QCOMPARE(again->id, account->id);
        QCOMPARE(again->mobile, std::optional<QString>(newMobile));
    }

    void closingIsRefusedWhileCasesAreOpen() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        auto model = std::make_shared<AccountCancellationModel>(users());
        QVERIFY(!TestAwait::waitFor(model->cancelAccount()));
        // A demo person with cases still open cannot close the account, and the session stays
        // valid.
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:该账户下有正在处置中的案件，无法注销")));
        QCOMPARE(statusWithToken(SpHelper::getUserToken()), 200);
    }

    void closingSignsOutEverywhere() {
        const QString mobile = freshMobile();
        // Registered on this device so the model's own token and a second session on the other
        // device can both be checked after closing.
        QVERIFY(registerWithSms(server(), QStringLiteral("测试丙"), mobile, PlatformUtils::getDeviceId()));
        const QString otherSession = sessionOnDevice(mobile, otherDevice);
        const QString ownSession = SpHelper::getUserToken();
        auto model = std::make_shared<AccountCancellationModel>(users());
        QVERIFY(TestAwait::waitFor(model->cancelAccount()));
        // Closing ends both sessions and blocks any later sign-in with the number.
        QCOMPARE(statusWithToken(ownSession), 401);
        QCOMPARE(statusWithToken(otherSession), 401);
        QVERIFY(!signInWithSms(server(), mobile, otherDevice));
    }
};

QTEST_MAIN(TestSettingsServices)
#include "tst_settings_services.moc"
