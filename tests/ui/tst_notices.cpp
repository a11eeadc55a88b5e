#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/message_service.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/root/side_bar_entry.h"
#include "ui/pages/root/tab_page.h"
#include "ui/pages/session/login_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/message/j_push_model.h"
#include "view_model/message/notice_list_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/user_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

class TestNotices : public QObject {
    Q_OBJECT

private:
    DevServerFixture fixture_;
    std::unique_ptr<TestWindow> testWindow_;
    QWidget *window_ = nullptr;
    PageStack *stack_ = nullptr;
    TabPage *frame_ = nullptr;
    std::shared_ptr<JPushModel> unread_;
    int companyLoads_ = 0;

    DevServerProcess &server() { return fixture_.server(); }

    void push(const QString &command, const QJsonObject &notice = {}) {
        server().call(
            "POST",
            QStringLiteral("/dev/notices?mobile=") + DemoPeople::linMobile + QStringLiteral("&command=") + command,
            notice);
    }

    MessagePage *messagePage() const { return qobject_cast<MessagePage *>(frame_->tabStack(3)->top()); }

    // The notices of an answered page, as the server would send them.
    static QString pageBody(const QJsonArray &notices) {
        const QJsonObject page{{QStringLiteral("content"), notices},
                               {QStringLiteral("totalElements"), notices.size()}};
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("data"), page}})
                                     .toJson(QJsonDocument::Compact));
    }
    static inline const QString noticePagePath = QStringLiteral("/msg-service/msgRecord/findPage");

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        fixture_.init();
        fixture_.signIn();
        testWindow_ = std::make_unique<TestWindow>();
        window_ = testWindow_->window.get();
        stack_ = testWindow_->stack;
        companyLoads_ = 0;
        auto companies = std::make_shared<CompanySelectModel>([this]() -> QCoro::Task<QList<Company>> {
            ++companyLoads_;
            co_return QList<Company>();
        });
        unread_ = std::make_shared<JPushModel>(MessageService::instance());
        frame_ = new TabPage({std::make_shared<UserModel>(UserService::instance()), companies, unread_,
                              &MessageService::instance()});
        stack_->push(frame_, PageStack::Transition::none);
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));
    }

    void cleanup() {
        testWindow_.reset();
        QVERIFY(fixture_.cleanup());
    }

    void messageCentreListsAndMarksRead() {
        auto *page = qobject_cast<MessagePage *>(frame_->tabStack(3)->top());
        QVERIFY(page);
        QTRY_VERIFY(page->model()->list.size() >= 8);
        QTRY_VERIFY(!unread_->hasNewMessage());  // everything was marked read on opening
        QCOMPARE(page->list()->listView()->model()->rowCount(), page->model()->list.size());
        QCOMPARE(TestAwait::waitFor(MessageService::instance().getUnReadCount()), 0);
    }

    void joinOrganReloadsOrganizationsAndTheFlag() {
        QTRY_VERIFY(!unread_->hasNewMessage());
        const int loads = companyLoads_;
        push(QStringLiteral("1020202"));
        QTRY_COMPARE(companyLoads_, loads + 1);
        QTRY_VERIFY(unread_->hasNewMessage());
        QTRY_VERIFY(frame_->entry(3)->hasDot());
    }

    void otherCommandsRefreshTheFlagOnly() {
        QTRY_VERIFY(!unread_->hasNewMessage());
        const int loads = companyLoads_;
        push(QStringLiteral("103"));
        QTRY_VERIFY(unread_->hasNewMessage());
        QCOMPARE(companyLoads_, loads);
    }

    void offlineTwiceShowsOneAlertAndLogsOutOnce() {
        push(QStringLiteral("1010101"));
        push(QStringLiteral("1010101"));
        // Notices arrive in order: once the count that a third one asks for is requested,
        // both offline notices have been handled.
        server().clearRecords();
        push(QStringLiteral("103"));
        QVERIFY(server().waitForRequest("GET", QStringLiteral("/msg-service/msgRecord/getUnReadCount")));
        QCOMPARE(window_->findChildren<CenterAlert *>().size(), 1);
        QTest::mouseClick(window_->findChild<QPushButton *>(QStringLiteral("alertConfirm")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<LoginPage *>(stack_->top()));
        QCOMPARE(stack_->depth(), 1);
        QTRY_VERIFY(!KSocket::instance().client()->isActive());
    }

    void onlyTheNewestCountApplies() {
        QTRY_VERIFY(!unread_->hasNewMessage());
        const QString path = QStringLiteral("/msg-service/msgRecord/getUnReadCount");
        server().clearRecords();
        server().setFault(path,
                         {{QStringLiteral("delayMs"), 400}, {QStringLiteral("rawBody"), QStringLiteral(R"({"code":200,"data":3})")}},
                         1);
        auto slow = unread_->getUnReadMessageCount();
        QVERIFY(server().waitForRequest("GET", path));  // the slow one has the fault
        server().setFault(path, {{QStringLiteral("rawBody"), QStringLiteral(R"({"code":200,"data":0})")}});
        TestAwait::waitFor(unread_->getUnReadMessageCount());
        TestAwait::waitFor(std::move(slow));
        QVERIFY(!unread_->hasNewMessage());
        server().clearFaults();
    }

    void anEmptyMessageCentreReloadsFromItsEmptyView() {
        server().setFault(noticePagePath, {{QStringLiteral("rawBody"), pageBody({})}}, 1);
        frame_->changeSelectPage(3);
        auto *page = new MessagePage(unread_, MessageService::instance(), AddressService::instance());
        frame_->tabStack(3)->push(page, PageStack::Transition::none);
        ViewStateView *empty = nullptr;
        QTRY_VERIFY((empty = page->findChild<ViewStateView *>()) && empty->isVisible());
        QCOMPARE(empty->title(), QStringLiteral("暂无通知"));
        QVERIFY(empty->button() && empty->button()->isVisible());
        QTest::mouseClick(empty->button(), Qt::LeftButton);
        QTRY_VERIFY(page->model()->list.size() >= 8);
        QTRY_VERIFY(page->list()->isVisible());
        QCOMPARE(page->list()->listView()->model()->rowCount(), page->model()->list.size());
    }

    void aLongNoticeCanBeReadInFull() {
        QJsonObject content;
        for (int entry = 1; entry <= 6; ++entry) {
            content.insert(QStringLiteral("条目%1").arg(entry), QStringLiteral("这是一段相当长的通知内容，用来检查整条通知都能读到%1").arg(entry));
        }
        const QJsonObject notice{{QStringLiteral("command"), QStringLiteral("103")},
                                 {QStringLiteral("title"), QStringLiteral("多条内容的通知")},
                                 {QStringLiteral("content"), content},
                                 {QStringLiteral("createTime"), QStringLiteral("2026-12-01 09:30:00")}};
        server().setFault(noticePagePath, {{QStringLiteral("rawBody"), pageBody({notice})}}, 1);
        frame_->changeSelectPage(3);
        auto *page = new MessagePage(unread_, MessageService::instance(), AddressService::instance());
        frame_->tabStack(3)->push(page, PageStack::Transition::none);
        QTRY_COMPARE(page->list()->listView()->model()->rowCount(), 1);
        QListView *view = page->list()->listView();
        const QModelIndex row = view->model()->index(0, 0);
        QTRY_VERIFY(view->visualRect(row).isValid());

        const QString lastEntry = content.value(QStringLiteral("条目6")).toString();
        QVERIFY(row.data(Qt::ToolTipRole).toString().contains(lastEntry));
        // The row is as tall as the whole text wrapped at the row's width.
        const QString text = MessageInfo::fromJson(notice).contentLine().trimmed();
        const int textWidth = view->viewport()->width() - 20 - 85 - 20;
        const int needed = QFontMetrics(Theme::font(12))
                               .boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text)
                               .height();
        QVERIFY2(needed > 40, "the content must need several lines at this width");
        QVERIFY(view->visualRect(row).height() >= needed + 20);

        // Narrower rows wrap into more lines and grow.
        const int wide = view->visualRect(row).height();
        testWindow_->window->resize(700, 700);
        testWindow_->stack->resize(700, 700);
        QTRY_VERIFY(view->visualRect(row).height() > wide);
    }
};

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
