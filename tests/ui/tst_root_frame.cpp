/*
 * Tests the signed-in main frame: socket commands, logout during the login page's transition, "/"
 * routes inside a tab area, desktop notices and window placement. init gives every test a new
 * RecordingFeedback and a shown TestWindow. openFrame signs in through the dev-server fixture and
 * pushes a TabPage built from the user, company, push and message models. cleanup destroys the
 * window first, so the frame's requests can end before the fixture checks that they have.
 */
#include "manager/event_bus.h"
#include "model/entity/message/message_info.h"
#include "net/service/message_service.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/test_window.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/navigation/window_placement.h"
#include "ui/pages/root/desktop_notifier.h"
#include "ui/pages/root/tab_page.h"
#include "ui/pages/session/login_page.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/socket_command_router.h"
#include "view_model/session/user_model.h"

#include <QScreen>
#include <QTest>

// The frame as a whole: what realtime notices do, logging out, and routes inside the areas.
class TestRootFrame : public QObject {
    Q_OBJECT

private:
    DevServerFixture fixture_;
    std::unique_ptr<RecordingFeedback> feedback_;
    std::unique_ptr<TestWindow> testWindow_;

    TabPage *openFrame() {
        fixture_.signIn();
        // The loader yields no companies; the frame starts with an empty selection.
        auto companies = std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
        auto *frame = new TabPage({std::make_shared<UserModel>(UserService::instance()), companies,
                                   std::make_shared<JPushModel>(MessageService::instance()), &MessageService::instance()});
        testWindow_->stack->push(frame, PageStack::Transition::none);
        return frame;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        fixture_.init();
        feedback_ = std::make_unique<RecordingFeedback>();
        testWindow_ = std::make_unique<TestWindow>();
        // Tests act on the window, so it must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(testWindow_->window.get()));
    }

    void cleanup() {
        testWindow_.reset();
        // The result is kept and checked last, so feedback_ is released even when the check fails.
        const bool requestsEnded = fixture_.cleanup();
        feedback_.reset();
        QVERIFY(requestsEnded);
    }

    // Each row names the callbacks the router must call once for the command code; all others must
    // not be called. An empty code is handled like any other notice.
    void socketCommands_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("reloadsOrganizations");
        QTest::addColumn<bool>("refreshesUnread");
        QTest::addColumn<bool>("forcesOffline");
        QTest::addColumn<bool>("tellsMembership");
        QTest::addColumn<bool>("tellsApplication");
        QTest::newRow("joined an organization") << "1020202" << true << true << false << true << false;
        QTest::newRow("applied to my organization") << "1020101" << false << true << false << false << true;
        QTest::newRow("left an organization") << "1020303" << true << true << false << false << false;
        QTest::newRow("signed in elsewhere") << "1010101" << false << false << true << false << false;
        QTest::newRow("any other notice") << "103" << false << true << false << false << false;
        QTest::newRow("no code") << "" << false << true << false << false << false;
    }
    void socketCommands() {
        QFETCH(QString, code);
        QFETCH(bool, reloadsOrganizations);
        QFETCH(bool, refreshesUnread);
        QFETCH(bool, forcesOffline);
        QFETCH(bool, tellsMembership);
        QFETCH(bool, tellsApplication);
        int reloads = 0;
        int refreshes = 0;
        int offline = 0;
        int memberships = 0;
        int applications = 0;
        int ended = 0;
        // The six counters are passed in the same order as the flags above, with ended last.
        const SocketCommandRouter router({[&] { ++reloads; }, [&] { ++refreshes; }, [&] { ++offline; },
                                          [&] { ++memberships; }, [&] { ++applications; }, [&] { ++ended; }});
        router.route(covertSocketCmd(code));
        QCOMPARE(reloads, int(reloadsOrganizations));
        QCOMPARE(refreshes, int(refreshesUnread));
        QCOMPARE(offline, int(forcesOffline));
        QCOMPARE(memberships, int(tellsMembership));
        QCOMPARE(applications, int(tellsApplication));
        // Only the "left an organization" code reaches the last callback.
        QCOMPARE(ended, int(code == QStringLiteral("1020303")));
    }

    // While the login page slides in, the old frame is still there: a late "Logout" (a 401
    // answered meanwhile) must neither push another login page nor leave an alert behind.
    void aLateLogoutDuringTheTransitionIsIgnored() {
        QPointer<TabPage> frame = openFrame();
        // The first logout pushes the login page, while the frame stays alive until its slide
        // ends.
        EventBus::instance().commit(EventBus::logout);
        QPointer<QWidget> login = testWindow_->stack->top();
        QVERIFY(qobject_cast<LoginPage *>(login));
        QVERIFY(frame);  // still sliding away

        // Logouts arriving meanwhile, with or without a message, change nothing and show no alert.
        EventBus::instance().commit(EventBus::logout);
        EventBus::instance().commit(EventBus::logout, QStringLiteral("登录状态已失效，请重新登录"));
        QCOMPARE(testWindow_->stack->top(), login.data());
        QCOMPARE(testWindow_->window->findChildren<CenterAlert *>().size(), 0);
        // Once the transition ends the frame is destroyed and the login page is the only page.
        QTRY_VERIFY(!frame);
        QCOMPARE(testWindow_->stack->depth(), 1);
        QCOMPARE(testWindow_->stack->top(), login.data());
    }

    void slashInsideAnAreaShowsTheAreaPage_data() {
        // 0, 1 and 2 select push, replace and remove-all navigation, in that order.
        QTest::addColumn<int>("how");
        QTest::newRow("push") << 0;
        QTest::newRow("replace") << 1;
        QTest::newRow("remove all") << 2;
    }
    void slashInsideAnAreaShowsTheAreaPage() {
        QFETCH(int, how);
        TabPage *frame = openFrame();
        PageStack *area = frame->tabStack(RootTab::cases);
        QWidget *areaPage = area->top();
        auto *inner = new QWidget();
        // A page inside the cases area, so "/" is asked for from within the area.
        area->push(inner, PageStack::Transition::none);
        const QString root = QStringLiteral("/");
        if (how == 0) {
            Navigator::pushNamed(inner, root);
        } else if (how == 1) {
            Navigator::pushReplacementNamed(inner, root);
        } else {
            Navigator::pushNamedAndRemoveAll(inner, root);
        }
        // Every form of "/" returns the area to its own first page without touching the outer
        // stack.
        QCOMPARE(area->depth(), 1);
        QCOMPARE(area->top(), areaPage);
        QCOMPARE(testWindow_->stack->depth(), 1);
        QCOMPARE(testWindow_->window->findChildren<TabPage *>().size(), 1);
    }

    void noticesShowOnTheDesktopWhileTheWindowIsInactive() {
        TabPage *frame = openFrame();
        QList<QStringList> shown;
        // Records each desktop notice instead of showing it.
        frame->notifier()->setPresenter([&shown](const QString &title, const QString &text) { shown.append({title, text}); });
        KSocket &socket = KSocket::instance();

        socket.handleNotice(R"({"command":"103","title":"系统维护通知"})");
        QVERIFY(shown.isEmpty());  // the window is active: the message centre is enough

        QWidget other;
        other.show();
        // Another window taking focus makes the frame's window inactive.
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        socket.handleNotice(R"({"command":"1020202","title":"已通过加入机构申请"})");
        socket.handleNotice(R"({"command":"1010101"})");  // the alert says it, not the desktop
        socket.handleNotice(R"({"command":"103"})");
        // The sign-in-elsewhere command shows nothing here, and a notice without a title gets the
        // default text.
        const QList<QStringList> expected = {
            {getMessageCommandDesc(getMessageCommand(QStringLiteral("1020202"))), QStringLiteral("已通过加入机构申请")},
            {getMessageCommandDesc(getMessageCommand(QStringLiteral("103"))), QStringLiteral("您有一条新的通知")},
        };
        QCOMPARE(shown, expected);
    }

    void theWindowOpensCentredTheFirstTime() {
        QWidget window;
        // With the window opening for the first time, restore applies the 600 by 400 default,
        // bounded by the screen, and centres it.
        WindowPlacement::restore(&window, QSize(600, 400));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.size(), QSize(600, 400).boundedTo(available.size()));
        // Allows 2 pixels for rounding when centring.
        QVERIFY((window.geometry().center() - available.center()).manhattanLength() <= 2);
    }

    void theWindowOpensWhereItWasLeft_data() {
        QTest::addColumn<QRect>("left");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("moved and resized") << QRect(40, 50, 520, 380) << false;
        QTest::newRow("maximised") << QRect(40, 50, 520, 380) << true;
    }
    void theWindowOpensWhereItWasLeft() {
        QFETCH(QRect, left);
        QFETCH(bool, maximised);
        {
            QWidget window;
            window.setGeometry(left);
            maximised ? window.showMaximized() : window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            WindowPlacement::save(&window);
        }
        QWidget reopened;
        WindowPlacement::restore(&reopened, QSize(600, 400));
        reopened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reopened));
        QCOMPARE(reopened.isMaximized(), maximised);
        if (!maximised) {
            // Geometry is compared only for the normal case, since a maximised window takes the
            // screen's size.
            QCOMPARE(reopened.geometry(), left);
        }
    }

    void aWindowLeftOnAScreenThatIsGoneComesBack() {
        {
            QWidget window;
            // Places the window 3000 pixels beyond the bottom right of its screen, where no screen
            // is.
            window.setGeometry(QRect(window.screen()->geometry().bottomRight() + QPoint(3000, 3000), QSize(400, 300)));
            WindowPlacement::save(&window);
        }
        QWidget reopened;
        WindowPlacement::restore(&reopened, QSize(600, 400));
        // Restoring must bring the window back onto the available area.
        QVERIFY(reopened.screen()->availableGeometry().intersects(reopened.geometry()));
    }
};

QTEST_MAIN(TestRootFrame)
#include "tst_root_frame.moc"
