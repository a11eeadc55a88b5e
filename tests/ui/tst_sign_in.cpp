/*
 * Drives the sign-in flow end to end against a development server: the login page's field checks,
 * the SMS button's countdown, picture replacement after failed logins, the consent dialog on the
 * splash page, entry into the tab frame and the logout alert. Each test slot gets a fresh
 * TestWindow and RecordingFeedback from init. Pages are pushed onto the window's PageStack and
 * reached by object name through find. cleanup tears the window down before asking the fixture
 * whether its requests ended, and resets the shared company-select model before verifying.
 */
#include "manager/event_bus.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/api/api_client.h"
#include "net/service/message_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/test_window.h"
#include "ui/components/sms_code_btn.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/root/side_bar_entry.h"
#include "ui/pages/root/tab_page.h"
#include "ui/pages/root/watermark_overlay.h"
#include "ui/pages/session/login_page.h"
#include "ui/pages/session/splash_page.h"
#include "ui/pages/session/user_agree_dialog.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/login_model.h"
#include "view_model/session/user_model.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Qt Test runs each private slot as a test, calling init before and cleanup after every one;
// initTestCase runs once before all of them.
class TestSignIn : public QObject {
    Q_OBJECT

private:
    // Lives for the whole run; its initTestCase, init and cleanup bracket the run and each test.
    DevServerFixture fixture_;
    // window_ and stack_ point into this window, so they are valid only between init and cleanup.
    std::unique_ptr<TestWindow> testWindow_;
    QWidget *window_ = nullptr;
    PageStack *stack_ = nullptr;
    // Records each message shown to the user as a "kind:text" string, for example "toast:..." or
    // "info:...", in its shown list.
    std::unique_ptr<RecordingFeedback> feedback_;

    template <typename T>
    T *find(const QString &name) {
        // findChild searches every descendant of the window, so it reaches widgets on any pushed
        // page or dialog, and gives null when no object has that name.
        return window_->findChild<T *>(name);
    }

    LoginPage *openLogin() {
        // Pushing with no transition makes the page the stack's top at once, so the cast below
        // sees it.
        stack_->push(AppRouter::generateRoute(QStringLiteral("login")).page, PageStack::Transition::none);
        auto *page = qobject_cast<LoginPage *>(stack_->top());
        // The wait's result is ignored: a picture that never arrives lets the test go on and fail
        // at a later check.
        if (page) {  // the first picture arrives
            [[maybe_unused]] const bool loaded =
                QTest::qWaitFor([page] { return page->model()->imgCodeImage().has_value(); }, 5000);
        }
        return page;
    }

    // The loader coroutine bumps *loads each time the model runs it and yields no companies, so
    // tests can count reloads.
    std::shared_ptr<CompanySelectModel> countingCompanies(int *loads) {
        return std::make_shared<CompanySelectModel>([loads]() -> QCoro::Task<QList<Company>> {
            ++*loads;
            co_return QList<Company>();
        });
    }

private Q_SLOTS:
    // If the fixture cannot start, the whole run fails here rather than in every test.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        fixture_.init();
        feedback_ = std::make_unique<RecordingFeedback>();
        testWindow_ = std::make_unique<TestWindow>();
        window_ = testWindow_->window.get();
        stack_ = testWindow_->stack;
    }

    void cleanup() {
        // The window and its pages go first, so any request they started is dropped before the
        // fixture checks that requests ended.
        testWindow_.reset();
        const bool requestsEnded = fixture_.cleanup();
        feedback_.reset();
        // The instance is shared by every test that builds a splash page, so its state is cleared
        // between tests.
        CompanySelectModel::instance()->reset();
        // Verifying last means a failed check still leaves the feedback recorder and company model
        // reset for the next test.
        QVERIFY(requestsEnded);
    }

    // The page goes while its picture request is still on the way: the late answer touches nothing dead.
    void closingMidRequestIsHarmless() {
        // Holds back the picture-code answer for 300 ms, long enough to remove the page while the
        // request is still pending.
        fixture_.server().setFault(QStringLiteral("/user-service/employeeAppI/getImgCode"),
                                   {{QStringLiteral("delayMs"), 300}});
        stack_->push(AppRouter::generateRoute(QStringLiteral("login")).page, PageStack::Transition::none);
        QPointer<LoginPage> page = qobject_cast<LoginPage *>(stack_->top());
        QVERIFY(page);
        // A weak pointer observes the model's lifetime without extending it.
        std::weak_ptr<BaseModel> model = page->model()->shared_from_this();
        // Replacing the whole stack with an empty widget destroys the login page.
        stack_->pushAndRemoveAll(new QWidget(), PageStack::Transition::none);
        // The QPointer turns null once the page is deleted; QTRY waits in case deletion is
        // deferred.
        QTRY_VERIFY(!page);
        QVERIFY(!model.expired());  // kept alive by its request
        // The model goes away only after the delayed answer arrives, well within three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(model.expired(), 3000);
        // Clears the delay so later tests get prompt answers.
        fixture_.server().clearFaults();
    }

    // Each click of the login button happens with one more field filled, and each should name the
    // first still-empty field.
    void emptyFieldsAreNamedInOrder() {
        LoginPage *page = openLogin();
        QVERIFY(page);
        auto *login = find<QPushButton>(QStringLiteral("loginButton"));
        QTest::mouseClick(login, Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("mobileField")), DemoPeople::linMobile);
        QTest::mouseClick(login, Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("pictureCodeField")), QStringLiteral("abcd"));
        QTest::mouseClick(login, Qt::LeftButton);
        // Expects exactly three info messages: mobile, then picture code, then SMS code.
        QCOMPARE(feedback_->shown, (QStringList{QStringLiteral("info:请输入手机号！"), QStringLiteral("info:请输入图形验证码！"),
                                                QStringLiteral("info:请输入手机验证码！")}));
    }

    // The SMS button checks the same fields as the login button but reports through toasts, not
    // info messages.
    void smsButtonChecksBeforeSending() {
        LoginPage *page = openLogin();
        auto *sms = find<SmsCodeBtn>(QStringLiteral("smsCodeButton"));
        QTest::mouseClick(sms, Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("mobileField")), DemoPeople::linMobile);
        // A picture code of punctuation is typed so the second click fails the picture-code check
        // rather than the mobile check.
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("pictureCodeField")), QStringLiteral("!!!!"));
        QTest::mouseClick(sms, Qt::LeftButton);
        QCOMPARE(feedback_->shown, (QStringList{QStringLiteral("toast:请输入手机号！"), QStringLiteral("toast:请输入正确的图形验证码！")}));
        // An empty codeId shows neither click reached the send request.
        QCOMPARE(page->model()->codeId(), QString());  // nothing was sent
    }

    void countdownDisablesTheButton() {
        LoginPage *page = openLogin();
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("mobileField")), DemoPeople::linMobile);
        // The model's own picture code is typed lowercased, so the send succeeds only if the check
        // ignores case.
        find<QLineEdit>(QStringLiteral("pictureCodeField"))->setText(page->model()->imgCode().toLower());
        auto *sms = find<SmsCodeBtn>(QStringLiteral("smsCodeButton"));
        QTest::mouseClick(sms, Qt::LeftButton);
        // A successful send starts the countdown at 60 seconds.
        QTRY_COMPARE(sms->secondsLeft(), 60);
        QVERIFY(!sms->isEnabled());
        QCOMPARE(sms->text(), QStringLiteral("获取验证码（60 s）"));
        const QString codeId = page->model()->codeId();
        // Clicking the disabled button must not send again: the countdown just ticks on and codeId
        // stays the same.
        QTest::mouseClick(sms, Qt::LeftButton);
        QTRY_COMPARE(sms->secondsLeft(), 59);
        QCOMPARE(page->model()->codeId(), codeId);
    }

    // A wrong picture code and SMS code make all three login attempts fail.
    void threeFailuresReplaceThePicture() {
        LoginPage *page = openLogin();
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("mobileField")), DemoPeople::linMobile);
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("pictureCodeField")), QStringLiteral("zzzz"));
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("smsCodeField")), QStringLiteral("000000"));
        const QString firstPicture = page->model()->imgCodeId();
        // Return in the SMS field submits a login attempt.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QTest::keyClick(find<QLineEdit>(QStringLiteral("smsCodeField")), Qt::Key_Return);
            // Waiting until the model is idle makes each Return start a fresh attempt rather than
            // land on one in progress.
            QTRY_VERIFY(!page->model()->isBusy());
        }
        // After the third failure the model fetches a new picture, so its id changes.
        QTRY_VERIFY(page->model()->imgCodeId() != firstPicture);
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("toast:图形验证码错误或已过期")));
    }

    void successEntersTheFrame() {
        LoginPage *page = openLogin();
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("mobileField")), DemoPeople::linMobile);
        // The exact picture code from the model makes the send succeed.
        find<QLineEdit>(QStringLiteral("pictureCodeField"))->setText(page->model()->imgCode());
        QTest::mouseClick(find<SmsCodeBtn>(QStringLiteral("smsCodeButton")), Qt::LeftButton);
        // A non-empty codeId means the server accepted the send.
        QTRY_VERIFY(!page->model()->codeId().isEmpty());
        // Reads the code the server issued for DevServerProcess::demoMobile; this and the stored
        // login name check hold only if DemoPeople::linMobile is the same number.
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("smsCodeField")),
                         fixture_.server().lastSmsCode(DevServerProcess::demoMobile));
        QTest::keyClick(find<QLineEdit>(QStringLiteral("smsCodeField")), Qt::Key_Return);
        // After login the frame replaces the whole stack, so depth is 1 with nothing left below.
        QTRY_VERIFY(qobject_cast<TabPage *>(stack_->top()));
        QCOMPARE(stack_->depth(), 1);
        QVERIFY(feedback_->shown.contains(QStringLiteral("success:登录成功")));
        // Login stores the mobile as the login name and a user token.
        QCOMPARE(StorageManager::getString(StorageKeys::loginName), DevServerProcess::demoMobile);
        QVERIFY(!SpHelper::getUserToken().isEmpty());
    }

    // Even with a stored user, a missing agreement flag makes the splash ask for consent first,
    // and accepting leads to the login page instead of the frame.
    void consentLeadsToLoginEvenWithAStoredUser() {
        fixture_.signIn();
        bool ended = false;
        auto users = std::make_shared<UserModel>(UserService::instance());
        // The third field is called when the splash ends the process; here it sets ended.
        stack_->push(new SplashPage({users, CompanySelectModel::instance(), [&ended] { ended = true; }}),
                     PageStack::Transition::none);
        QTRY_VERIFY(find<UserAgreeDialog>(QStringLiteral("userAgreeDialog")));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("agreeAccept")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<LoginPage *>(stack_->top()));
        QVERIFY(SpHelper::getUserAgree());
        // Accepting must not call the end callback.
        QVERIFY(!ended);
    }

    void decliningEndsTheProcess() {
        bool ended = false;
        auto users = std::make_shared<UserModel>(UserService::instance());
        stack_->push(new SplashPage({users, CompanySelectModel::instance(), [&ended] { ended = true; }}),
                     PageStack::Transition::none);
        QTRY_VERIFY(find<UserAgreeDialog>(QStringLiteral("userAgreeDialog")));
        // Declining calls the end callback and leaves the agreement flag unset.
        QTest::mouseClick(find<QPushButton>(QStringLiteral("agreeDecline")), Qt::LeftButton);
        QTRY_VERIFY(ended);
        QVERIFY(!SpHelper::getUserAgree());
    }

    // With the agreement stored and a user signed in, the splash skips the dialog and opens the
    // frame.
    void storedUserEntersTheFrame() {
        SpHelper::setUserAgree();
        fixture_.signIn();
        auto users = std::make_shared<UserModel>(UserService::instance());
        stack_->push(new SplashPage({users, CompanySelectModel::instance(), {}}), PageStack::Transition::none);
        QTRY_VERIFY(qobject_cast<TabPage *>(stack_->top()));
    }

    // The user model talks to a local address where nothing is expected to answer, so loading the
    // stored user fails and the splash falls back to the login page.
    void unreachableBackendLeadsToLogin() {
        SpHelper::setUserAgree();
        fixture_.signIn();
        ApiClient nowhere(QStringLiteral("http://127.0.0.1:9/api"));
        UserService service(nowhere);
        auto users = std::make_shared<UserModel>(service);
        stack_->push(new SplashPage({users, CompanySelectModel::instance(), {}}), PageStack::Transition::none);
        // The long timeout leaves room for the failing request to finish before the fallback.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LoginPage *>(stack_->top()), 16000);
    }

    // Checks that the watermark appears only on the case area, that selecting the same area twice
    // leaves one overlay, and which area selections reload companies.
    void watermarkFollowsTheCaseArea() {
        fixture_.signIn();
        int loads = 0;
        auto *frame = new TabPage({std::make_shared<UserModel>(UserService::instance()), countingCompanies(&loads),
                                   JPushModel::instance(), &MessageService::instance()});
        stack_->push(frame, PageStack::Transition::none);
        frame->changeSelectPage(1);
        frame->changeSelectPage(1);
        // Selecting area 1 twice still leaves exactly one overlay.
        QCOMPARE(window_->findChildren<WatermarkOverlay *>().size(), 1);
        // The text follows the rule tested by watermarkText: the user's name, a space, then the
        // last four digits of the eleven-digit mobile.
        QCOMPARE(frame->watermark()->text(), QStringLiteral("林清岚 8000"));
        // The overlay lets clicks pass through to the page beneath.
        QVERIFY(frame->watermark()->testAttribute(Qt::WA_TransparentForMouseEvents));
        frame->changeSelectPage(3);
        // Leaving for area 3 removes the overlay; QTRY waits in case removal is deferred.
        QTRY_COMPARE(window_->findChildren<WatermarkOverlay *>().size(), 0);
        QCOMPARE(loads, 2);  // areas 1 and 1 reload, area 3 does not
        frame->changeSelectPage(4);
        frame->changeSelectPage(0);
        frame->changeSelectPage(2);
        // Two of the selections of areas 4, 0 and 2 each reloaded companies once.
        QCOMPARE(loads, 4);
        // The side-bar entry of the last selected area is marked selected.
        QVERIFY(frame->entry(2)->isSelected());
    }

    // Rows: an eleven-digit mobile keeps its last four digits, any other length is shown whole,
    // and an empty name still leaves the leading space.
    void watermarkText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("text");
        QTest::newRow("eleven digits") << "林清岚" << "13800138000" << "林清岚 8000";
        QTest::newRow("other length") << "周明远" << "0571-8888" << "周明远 0571-8888";
        QTest::newRow("no name") << "" << "13800138000" << " 8000";
    }
    void watermarkText() {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, text);
        QCOMPARE(WatermarkOverlay::textFor(name, mobile), text);
    }

    // Several logout events in a row must raise one alert, and only its confirmation moves to
    // login.
    void severalUnauthorizedShowOneAlertThenLogin() {
        fixture_.signIn();
        stack_->push(new QWidget(), PageStack::Transition::none);  // the splash below the frame
        int loads = 0;
        auto *frame = new TabPage({std::make_shared<UserModel>(UserService::instance()), countingCompanies(&loads),
                                   JPushModel::instance(), &MessageService::instance()});
        stack_->push(frame, PageStack::Transition::none);
        // Two events carry a message and one does not; all three should share the single alert.
        EventBus::instance().commit(EventBus::logout, QStringLiteral("登录状态已失效，请重新登录"));
        EventBus::instance().commit(EventBus::logout, QStringLiteral("登录状态已失效，请重新登录"));
        EventBus::instance().commit(EventBus::logout);
        QCOMPARE(window_->findChildren<CenterAlert *>().size(), 1);
        // Until the alert is confirmed the frame stays on top.
        QVERIFY(qobject_cast<TabPage *>(stack_->top()));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("alertConfirm")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<LoginPage *>(stack_->top()));
        // Confirming clears the whole stack, including the widget below the frame, down to the
        // login page alone.
        QCOMPARE(stack_->depth(), 1);
        // Logout removes the stored user.
        QVERIFY(!SpHelper::getUserJson());
    }
};

// QTEST_MAIN builds a full application object, which the widget tests need.
QTEST_MAIN(TestSignIn)
#include "tst_sign_in.moc"
