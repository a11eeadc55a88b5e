#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/api_client.h"
#include "net/service/message_service.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/dev_server_process.h"
#include "support/recording_feedback.h"
#include "support/test_storage.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/login/login_page.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/root/side_bar_entry.h"
#include "ui/pages/root/tab_page.h"
#include "view_model/company_select_model.h"
#include "view_model/j_push_model.h"
#include "view_model/notice_list_model.h"
#include "view_model/user_model.h"

#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

class TestNotices : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    std::unique_ptr<TestStorage> storage_;
    std::unique_ptr<TestWindow> testWindow_;
    QWidget *window_ = nullptr;
    PageStack *stack_ = nullptr;
    TabPage *frame_ = nullptr;
    std::shared_ptr<JPushModel> unread_;
    int companyLoads_ = 0;

    void push(const QString &command) {
        server_.call("POST", QStringLiteral("/dev/notices?mobile=13800138000&command=") + command);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(server_.start());
        buildConfig().hosts.productionBaseUrl = server_.baseUrl();
        buildConfig().flavor = Flavor::production;
    }

    void init() {
        storage_ = std::make_unique<TestStorage>();
        StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile));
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
        QTRY_VERIFY_WITH_TIMEOUT(KSocket::instance().client()->isConnected(), 5000);
        QTest::qWait(100);  // subscribed
    }

    void cleanup() {
        testWindow_.reset();
        storage_.reset();
    }

    void messageCentreListsAndMarksRead() {
        auto *page = qobject_cast<MessagePage *>(frame_->areaStack(3)->top());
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
        QTRY_COMPARE(window_->findChildren<CenterAlert *>().size(), 1);
        QTest::qWait(200);
        QCOMPARE(window_->findChildren<CenterAlert *>().size(), 1);
        QTest::mouseClick(window_->findChild<QPushButton *>(QStringLiteral("alertConfirm")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<LoginPage *>(stack_->top()));
        QCOMPARE(stack_->depth(), 1);
        QTRY_VERIFY(!KSocket::instance().client()->isActive());
    }

    void onlyTheNewestCountApplies() {
        QTRY_VERIFY(!unread_->hasNewMessage());
        const QString path = QStringLiteral("/msg-service/msgRecord/getUnReadCount");
        server_.setFault(path, {{QStringLiteral("delayMs"), 400},
                                {QStringLiteral("rawBody"), QStringLiteral(R"({"code":200,"data":3})")}});
        auto slow = unread_->getUnReadMessageCount();
        QTest::qWait(50);
        server_.clearFaults();
        server_.setFault(path, {{QStringLiteral("rawBody"), QStringLiteral(R"({"code":200,"data":0})")}});
        TestAwait::waitFor(unread_->getUnReadMessageCount());
        TestAwait::waitFor(std::move(slow));
        QVERIFY(!unread_->hasNewMessage());
        server_.clearFaults();
    }
};

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
