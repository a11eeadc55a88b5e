/*
 * Drives the settings pages against a development server through a shared window fixture. It
 * covers the switch control's mouse, keyboard, accessibility and deferred-change behaviour, the
 * push flag, cache size and clearing, the version check, logout, the login device list, changing
 * the mobile number and closing the account. Each test opens pages on the fixture's stack, acts on
 * them with QTest clicks and key presses, and checks the widgets, the feedback the fixture
 * recorded and the server's requests and sessions. init signs a demo user in and counts logout
 * events through the event bus; cleanup removes that listener before the fixture cleans up. The
 * helpers find the action sheet and the centered alert in the window and click through them, each
 * time waiting until the dialog is gone.
 */
#include "manager/event_bus.h"
#include "model/storage/sp_helper.h"
#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/shown_widgets.h"
#include "support/sms_sign_in.h"
#include "support/window_fixture.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/list_cell_title.h"
#include "ui/components/sms_code_btn.h"
#include "ui/components/switch_button.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/session/update_dialog.h"
#include "ui/pages/settings/account_cancellation_page.h"
#include "ui/pages/settings/login_device_page.h"
#include "ui/pages/settings/system_setting_page.h"
#include "ui/pages/settings/update_phone_form.h"
#include "ui/pages/settings/update_phone_verify_new_page.h"
#include "ui/pages/settings/update_phone_verify_old_page.h"
#include "ui/view_state/view_state_view.h"
#include "util/file_util.h"
#include "util/platform_utils.h"
#include "view_model/session/user_model.h"
#include "view_model/settings/system_settings_model.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <qcoro/qcorosignal.h>

namespace {

// A device id different from this machine's, so signing in with it makes a second session for the
// same person.
const QString otherDevice = QStringLiteral("test-device-other");
// Fetching the profile with a token shows whether that session is still valid; an ended session
// answers 401.
const QString profilePath = QStringLiteral("/user-service/employeeI/getEmployeeInfo");

// A handler that answers only when told to.
class PendingAnswer : public QObject {
    Q_OBJECT
public:
    // Each wanted value is recorded, in the order the switch asked.
    QList<bool> asked;

    // Suspends until answered is emitted and returns the emitted value, so the switch stays in its
    // changing state for as many event loop turns as the test needs.
    QCoro::Task<bool> decide(bool wanted) {
        asked.append(wanted);
        const bool answer = co_await qCoro(this, &PendingAnswer::answered);
        co_return answer;
    }
    void answer(bool held) { Q_EMIT answered(held); }

Q_SIGNALS:
    void answered(bool held);
};

// An empty string comes back when no label has that object name, so a comparison fails instead of
// dereferencing null.
QString cellText(QWidget *row, const char *label) {
    const auto *shown = row->findChild<QLabel *>(QLatin1String(label));
    return shown ? shown->text() : QString();
}

// A static counter padded to four digits makes every call in one run distinct: the first call
// appends 0001, the second 0002.
QString freshMobile() {
    static int next = 0;
    return QStringLiteral("1580000%1").arg(++next, 4, 10, QLatin1Char('0'));
}

}  // namespace

class TestSettingsPages : public QObject {
    Q_OBJECT

private:
    // The fixture owns the development server, the window with its page stack, and the recorded
    // feedback messages.
    WindowFixture fixture_;
    // The number of logout events since init; init resets it.
    int logouts_ = 0;

    DevServerProcess &server() { return fixture_.server(); }
    QWidget *window() { return fixture_.window().window.get(); }
    static UserService &users() { return UserService::instance(); }

    // The raw token goes into the Authorization header, and only the HTTP status is returned.
    int statusWithToken(const QString &token) {
        return server()
            .send("GET", QUrl(fixture_.devServer().baseUrl() + profilePath), {}, {{"Authorization", token.toUtf8()}})
            .status;
    }

    // A single UserModel is shared by the settings model and the page. The page is pushed without
    // a transition, so it is shown at once.
    SystemSettingPage *openSettings() {
        auto userModel = std::make_shared<UserModel>(users());
        auto model = std::make_shared<SystemSettingsModel>(
            SystemSettingsModel::Services{users(), AppVersionService::instance()}, userModel);
        auto *page = new SystemSettingPage(model, SystemSettingPage::Services{users(), userModel});
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    template <typename Page>
    Page *shown() {
        return shownPage<Page>(window());
    }

    // Returns null when no sheet is open, which the wait at the end of choose relies on.
    ActionListDialog *actionSheet() { return window()->findChild<ActionListDialog *>(); }

    void choose(const QString &item) {
        ActionListDialog *sheet = actionSheet();
        QVERIFY(sheet);
        // Exactly one item must match the text. Its rectangle is in viewport coordinates, so the
        // click goes to the viewport.
        const QList<QListWidgetItem *> found = sheet->list()->findItems(item, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {},
                          sheet->list()->visualItemRect(found.first()).center());
        QTRY_VERIFY(!actionSheet());
    }

    CenterAlert *alert() { return window()->findChild<CenterAlert *>(); }

    // Waits for the alert, clicks the button with the given object name, and waits for the alert
    // to close before the test continues.
    void answerAlert(const char *button) {
        QTRY_VERIFY(alert());
        QTest::mouseClick(alert()->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        QTRY_VERIFY(!alert());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        // Each test starts signed in as the same demo user, with a fresh logout count and
        // listener.
        fixture_.init(DemoPeople::zhouMobile);
        logouts_ = 0;
        EventBus::instance().addListener(EventBus::logout, [this](const std::optional<QString> &) { ++logouts_; });
    }
    void cleanup() {
        // The listener is removed before the fixture cleans up, so the next init adds it again to
        // an empty slot.
        EventBus::instance().removeListener(EventBus::logout);
        QVERIFY(fixture_.cleanup());
    }

    // A click, Space, Return or Enter flips the switch and tells the change; assistive technology
    // sees a checkable button with its state.
    void switchFlipsByMouseAndKeyboard() {
        // Trace: the click checks the switch, Space unchecks it and Return checks it again, so
        // told is true, false, true. The accessible press then makes a fourth entry, false.
        // setChecked(true) leaves told at 4 entries, so a change made in code is not announced.
        SwitchButton toggle(window());
        toggle.setAccessibleName(QStringLiteral("消息推送"));
        toggle.show();
        QList<bool> told;
        connect(&toggle, &SwitchButton::toggled, this, [&told](bool checked) { told.append(checked); });
        QVERIFY(!toggle.isChecked());
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QVERIFY(toggle.isChecked());
        toggle.setFocus();
        QTest::keyClick(&toggle, Qt::Key_Space);
        QVERIFY(!toggle.isChecked());
        QTest::keyClick(&toggle, Qt::Key_Return);
        QCOMPARE(told, (QList<bool>{true, false, true}));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&toggle);
        QVERIFY(accessible->state().checkable);
        QVERIFY(accessible->state().checked);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!toggle.isChecked());
        toggle.setChecked(true);
        QCOMPARE(told.size(), 4);
    }

    // While the owner decides, the switch stands at the wanted place and takes no further flip; a refusal
    // moves it back and tells nothing.
    void refusedChangeMovesTheSwitchBack() {
        // Trace: the first click shows checked and changing, and the second click is ignored, so
        // only one request is asked. A refusal returns the switch to unchecked with nothing told.
        // The next click plus an acceptance tells once and leaves the switch checked.
        SwitchButton toggle(window());
        toggle.show();
        PendingAnswer pending;
        toggle.setChangeHandler([&pending](bool wanted) { return pending.decide(wanted); });
        int told = 0;
        connect(&toggle, &SwitchButton::toggled, this, [&told] { ++told; });
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QVERIFY(toggle.isChecked());
        QVERIFY(toggle.isChanging());
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(pending.asked, QList<bool>{true});
        pending.answer(false);
        QTRY_VERIFY(!toggle.isChanging());
        QVERIFY(!toggle.isChecked());
        QCOMPARE(told, 0);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        pending.answer(true);
        QTRY_COMPARE(told, 1);
        QVERIFY(toggle.isChecked());
    }

    void pushSwitchFollowsTheServer() {
        SystemSettingPage *page = openSettings();
        // The switch starts checked from the user's stored flag. A click sends the update request
        // shown, and the switch settles unchecked once that call ends.
        QVERIFY(page->pushSwitch()->isChecked());
        QTest::mouseClick(page->pushSwitch(), Qt::LeftButton);
        QVERIFY(
            server().waitForRequest(QStringLiteral("GET"), QStringLiteral("/user-service/employeeI/updatePushFlag/1")));
        QTRY_VERIFY(!page->pushSwitch()->isChanging());
        QVERIFY(!page->pushSwitch()->isChecked());

        // A 500 answer with a message is set on the path the next click calls. The page shows that
        // message as an error, leaves the switch where it was and stays open.
        server().setFault(
            QStringLiteral("/user-service/employeeI/updatePushFlag/0"),
            QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("设置失败")}}, 1);
        QTest::mouseClick(page->pushSwitch(), Qt::LeftButton);
        QTRY_VERIFY(fixture_.feedback().shown.contains(QStringLiteral("error:设置失败")));
        QTRY_VERIFY(!page->pushSwitch()->isChanging());
        QVERIFY(!page->pushSwitch()->isChecked());
        QVERIFY(page->isVisible());
    }

    // The size is read off the UI thread once the page is up; clearing asks first, then empties the
    // application's cache only.
    void cacheRowShowsAndClearsTheApplicationsCache() {
        // A 500-byte file inside the cache should read as 500.00B. The file planted in the temp
        // directory lies outside the cache and must survive the clearing.
        const QString cached = FileUtil::cacheDirectory() + QStringLiteral("/pictures/row.cache");
        QDir().mkpath(QFileInfo(cached).absolutePath());
        QFile file(cached);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(500, 'c'));
        file.close();
        QFile planted(QDir::tempPath() +
                      QStringLiteral("/chenglan-settings-planted-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();

        SystemSettingPage *page = openSettings();
        // "0K" until the size is read; on a quick machine the size may already be there.
        const QString first = cellText(page->cacheRow(), "cellTitle");
        QVERIFY2(first == QStringLiteral("清除缓存（0K）") || first == QStringLiteral("清除缓存（500.00B）"),
                 qPrintable(first));
        QTRY_COMPARE(cellText(page->cacheRow(), "cellTitle"), QStringLiteral("清除缓存（500.00B）"));
        QTest::mouseClick(page->cacheRow(), Qt::LeftButton);
        QTRY_VERIFY(alert());
        QVERIFY(alert()->findChild<QLabel *>() != nullptr);
        // Cancelling the alert deletes nothing.
        answerAlert("alertCancel");
        QVERIFY(QFile::exists(cached));
        QTest::mouseClick(page->cacheRow(), Qt::LeftButton);
        answerAlert("alertConfirm");
        // Confirming shows a loading message, then success, and the row reads 0.00B once the cache
        // is empty.
        QTRY_VERIFY(fixture_.feedback().shown.contains(QStringLiteral("success:已清空全部缓存")));
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("loading:正在清除")));
        QCOMPARE(cellText(page->cacheRow(), "cellTitle"), QStringLiteral("清除缓存（0.00B）"));
        QVERIFY(!QFile::exists(cached));
        QVERIFY(planted.exists());
        planted.remove();
    }

    void versionRowOffersAnUpdate() {
        SystemSettingPage *page = openSettings();
        QTRY_COMPARE(cellText(page->versionRow(), "cellSubtitle"), QStringLiteral("已是最新版本"));
        QVERIFY(cellText(page->versionRow(), "cellTitle").startsWith(QStringLiteral("系统版本：V")));
        QVERIFY(page->downloadRow());
        // A versionCode of 999999 is higher than any build's, so the check reports an update.
        server().publishVersion(QJsonObject{{QStringLiteral("optSystem"), AppVersionService::optSystem()},
                                            {QStringLiteral("versionCode"), 999999},
                                            {QStringLiteral("version"), QStringLiteral("9.9.9")},
                                            {QStringLiteral("content"), QStringLiteral("新版本")},
                                            {QStringLiteral("path"), QStringLiteral("https://example.com/app")}});
        server().clearRecords();
        QTest::mouseClick(page->versionRow(), Qt::LeftButton);
        // The first click checks with the server and changes the subtitle; the second opens the
        // update dialog.
        QTRY_COMPARE(cellText(page->versionRow(), "cellSubtitle"), QStringLiteral("获取最新版本"));
        QTest::mouseClick(page->versionRow(), Qt::LeftButton);
        QTRY_VERIFY(window()->findChild<UpdateDialog *>());
        // The published version is withdrawn, so later tests again see no update.
        server().withdrawVersions();
    }

    void logoutButtonSignsOut() {
        SystemSettingPage *page = openSettings();
        server().clearRecords();
        QTest::mouseClick(page->logoutButton(), Qt::LeftButton);
        // The logout event is compared without waiting, so it is raised synchronously by the
        // click, and no request reaches the server.
        QCOMPARE(logouts_, 1);
        QVERIFY(server().requests().isEmpty());
    }

    // This device first, marked "（本机）" and online, without "删除"; deleting another device signs it out.
    void loginDevicePage() {
        // The other device signs in first and this device second, so this device holds the current
        // session; the dev endpoint then hands out a token for the other device.
        QVERIFY(signInWithSms(server(), DemoPeople::linMobile, otherDevice, QStringLiteral("OtherBrand"), false));
        QVERIFY(
            signInWithSms(server(), DemoPeople::linMobile, PlatformUtils::getDeviceId(), QStringLiteral("ThisBrand")));
        const QString otherSession =
            server()
                .call("POST",
                      QStringLiteral("/dev/session?mobile=%1&deviceId=%2").arg(DemoPeople::linMobile, otherDevice))
                .toObject()
                .value(QStringLiteral("token"))
                .toString();
        SystemSettingPage *page = openSettings();
        QTest::mouseClick(page->securityRow(), Qt::LeftButton);
        choose(QStringLiteral("登录设备管理"));
        LoginDevicePage *devices = nullptr;
        // The list is loaded asynchronously, so the test waits until it has at least one title.
        QTRY_VERIFY((devices = shown<LoginDevicePage>()) && !devices->titles().isEmpty());
        QCOMPARE(sideWindowTitleOf(devices), QStringLiteral("账户安全"));
        QCOMPARE(devices->titles().first(), QStringLiteral("ThisBrand （本机）"));
        QVERIFY(devices->subtitles().first().startsWith(QStringLiteral("当前在线 | ")));
        // This device's row is first and has no delete button.
        QVERIFY(!devices->deleteButton(0));
        const int other = int(devices->titles().indexOf(QStringLiteral("OtherBrand ")));
        QVERIFY(other > 0);
        QVERIFY(devices->subtitles().at(other).endsWith(QStringLiteral(" | OtherBrand Desk")));
        const qsizetype before = devices->titles().size();
        // Deleting the other device removes one row and ends that session, which the 401 below
        // confirms.
        QTest::mouseClick(devices->deleteButton(other), Qt::LeftButton);
        QTRY_COMPARE(devices->titles().size(), before - 1);
        QVERIFY(!devices->titles().contains(QStringLiteral("OtherBrand ")));
        QCOMPARE(statusWithToken(otherSession), 401);
    }

    void failedDeviceListOffersARetry() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        // The fault is set for one request, so the first load fails and shows the retry view, and
        // the retry then succeeds.
        server().setFault(QStringLiteral("/user-service/employeeAppI/getLastEmployeeLogin"),
                          QJsonObject{{QStringLiteral("status"), 503}}, 1);
        auto *devices = new LoginDevicePage(users());
        fixture_.window().stack->push(devices, PageStack::Transition::none);
        QTRY_VERIFY(devices->findChild<ViewStateView *>() && devices->findChild<ViewStateView *>()->isVisible());
        QTest::mouseClick(devices->findChild<ViewStateView *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(!devices->titles().isEmpty());
    }

    // The first step proves the current number, then opens the second in its own window; the change
    // signs the user out.
    void mobileChangeThroughThePages() {
        // A fresh number keeps this registration from clashing with numbers used earlier in the
        // run.
        const QString mobile = freshMobile();
        QVERIFY(registerWithSms(server(), QStringLiteral("测试丁"), mobile, otherDevice));
        SystemSettingPage *page = openSettings();
        QTest::mouseClick(page->securityRow(), Qt::LeftButton);
        choose(QStringLiteral("修改登录手机号"));
        UpdatePhoneVerifyOldPage *oldStep = nullptr;
        QTRY_VERIFY((oldStep = shown<UpdatePhoneVerifyOldPage>()));
        QCOMPARE(sideWindowTitleOf(oldStep), QStringLiteral("修改登录手机号"));
        UpdatePhoneForm *form = oldStep->form();
        QCOMPARE(form->numberField()->text(), mobile);
        QVERIFY(form->numberField()->field()->isReadOnly());
        // Confirming with an empty code only shows a prompt.
        QTest::mouseClick(form->button(), Qt::LeftButton);
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("info:请输入验证码")));
        // The code button sends the SMS request and starts its countdown; the code is then read
        // back from the server.
        QTest::mouseClick(form->codeButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), QStringLiteral("/user-service/employeeAppI/getVCode")));
        QTRY_VERIFY(form->codeButton()->secondsLeft() > 0);
        QTest::keyClicks(form->codeField()->field(), server().lastSmsCode(mobile));
        QTest::mouseClick(form->button(), Qt::LeftButton);

        UpdatePhoneVerifyNewPage *newStep = nullptr;
        QTRY_VERIFY((newStep = shown<UpdatePhoneVerifyNewPage>()));
        // The old step closes once the new step is shown.
        QTRY_VERIFY(!shown<UpdatePhoneVerifyOldPage>());
        QCOMPARE(sideWindowTitleOf(newStep), QStringLiteral("输入新的手机号"));
        UpdatePhoneForm *second = newStep->form();
        // Asking for a code before any number is typed only shows a prompt.
        QTest::mouseClick(second->codeButton(), Qt::LeftButton);
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("info:请输入手机号")));
        const QString newMobile = freshMobile();
        QTest::keyClicks(second->numberField()->field(), newMobile);
        QTest::mouseClick(second->codeButton(), Qt::LeftButton);
        QTRY_VERIFY(second->codeButton()->secondsLeft() > 0);
        QTest::keyClicks(second->codeField()->field(), server().lastSmsCode(newMobile));
        QTest::mouseClick(second->button(), Qt::LeftButton);
        // Success signs the user out, and signing in with the new number proves the change.
        QTRY_COMPARE(logouts_, 1);
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("success:修改成功，请重新登录")));
        QVERIFY(signInWithSms(server(), newMobile, otherDevice));
    }

    // Closing asks first; a refusal stays on the page, a closed account signs out.
    void closingTheAccount() {
        auto *closing = new AccountCancellationPage(users());
        fixture_.window().stack->push(closing, PageStack::Transition::none);
        server().clearRecords();
        // The first press only opens the confirmation alert; no request goes out before it is
        // answered or after a cancel.
        QTest::mouseClick(closing->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(alert());
        QVERIFY(server().requests().isEmpty());
        answerAlert("alertCancel");
        QVERIFY(server().requests().isEmpty());

        // This demo user has cases in progress, so the server refuses, its message is shown and no
        // logout happens.
        fixture_.devServer().signIn(DemoPeople::linMobile);
        QTest::mouseClick(closing->applyButton(), Qt::LeftButton);
        answerAlert("alertConfirm");
        QTRY_VERIFY(fixture_.feedback().shown.contains(QStringLiteral("error:该账户下有正在处置中的案件，无法注销")));
        QCOMPARE(logouts_, 0);

        // A newly registered user can close the account. Its token is saved first so the 401 check
        // can show that the session has ended.
        QVERIFY(registerWithSms(server(), QStringLiteral("测试戊"), freshMobile(), otherDevice));
        const QString token = SpHelper::getUserToken();
        QTest::mouseClick(closing->applyButton(), Qt::LeftButton);
        answerAlert("alertConfirm");
        QTRY_COMPARE(logouts_, 1);
        QCOMPARE(statusWithToken(token), 401);
    }
};

QTEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
