/*
 * Runs the organization-joining flow end to end against a dev server, using real pages, services
 * and models. The flow covers searching organizations, filing applications, deciding them as an
 * administrator, and reading the applicant's history and result pages. Each test signs in as a
 * seeded person through the fixture, pushes pages onto the window's stack and drives them with
 * QTest clicks and keystrokes. It then checks both the widgets and the requests the dev server
 * recorded, often after server().clearRecords() so that counts cover only the action under test.
 * Tests that file applications each take their own Applicant, so one test's server state never
 * blocks another's.
 */
#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/message_service.h"
#include "net/service/open_service.h"
#include "net/socket/k_socket.h"
#include "support/demo_people.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/common_search_view.h"
#include "ui/components/refresh_list_view.h"
#include "ui/components/review_status_card.h"
#include "ui/components/status_button.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/message/notice_delegate.h"
#include "ui/pages/organization/apply_manager_page.h"
#include "ui/pages/organization/company_join_review_page.h"
#include "ui/pages/organization/company_review_card_delegate.h"
#include "ui/pages/organization/company_review_look.h"
#include "ui/pages/organization/emp_apply_row.h"
#include "ui/pages/organization/join_company_page.h"
#include "ui/pages/organization/join_company_review_list_page.h"
#include "ui/pages/organization/organ_search_page.h"
#include "ui/pages/organization/organization_row_delegate.h"
#include "ui/pages/organization/organization_search_list.h"
#include "ui/view_state/view_state_view.h"
#include "util/json_reader.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/address_book/address_list_search_model.h"
#include "view_model/message/j_push_model.h"
#include "view_model/message/notice_list_model.h"
#include "view_model/organization/apply_join_company_review_model.h"
#include "view_model/organization/apply_list_model.h"
#include "view_model/organization/company_apply_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/organization/search_organization_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace DemoPeople;

namespace {

// Request paths are compared whole against the recorded "path" field, so each must match exactly
// what the client sends.
const QString searchPath = QStringLiteral("/user-service/companyI/searchInfoPageByCondition");
// The open search path is used instead of searchPath when the search model is not signed in;
// searchPageAnswersTheChosenId checks that only this one is hit.
const QString openSearchPath = QStringLiteral("/open-api/companyInfo/searchInfoPageByConditionWithOutLogin");
const QString applyPath = QStringLiteral("/user-service/todoEmployeeAppI/saveApplyInfo");
const QString pendingPath = QStringLiteral("/user-service/employeeAppI/getTodoEmpByComId");
const QString decidePath = QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee");
const QString joinHistoryPath = QStringLiteral("/user-service/employeeAppI/searchSelfAllApplyEmployeeCompanyList");
const QString creationHistoryPath = QStringLiteral("/user-service/todoCompany/searchSelfAllCreateCompanyList");
const QString withdrawPath = QStringLiteral("/user-service/todoemployeeI/updateStatus");
// Every wait on an answer gives up after this long. qWaitFor then returns false, and the helpers
// turn that into -1, nullptr or a failed check instead of hanging.
constexpr int answerTimeoutMs = 15000;

// The applicants of the seed who belong nowhere yet: each test that files an application takes its own.
enum Applicant {
    // Numbering starts at 1 because applicantMobile passes the enumerator's value on, from 1 for
    // approvedApplicant up to 6 for lateApplicant.
    approvedApplicant = 1,
    refusedApplicant,
    withdrawingApplicant,
    undecidedApplicant,
    noticedApplicant,
    lateApplicant
};

QString applicantMobile(Applicant applicant) { return gongshuApplicantMobile(int(applicant)); }

// Null-tolerant, so a findChild that found nothing simply reads as not shown.
bool isShown(const QWidget *widget) { return widget && widget->isVisible(); }

}  // namespace

// Every slot shares one WindowFixture. The private helpers below read the dev server's records and
// drive the pushed pages.
class TestOrganizationJoin : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // Collects each SocketCmd the KSocket callback delivers; init clears it, so a test only sees
    // its own commands.
    QList<SocketCmd> commands_;

    DevServerProcess &server() { return fixture_.server(); }
    QStringList &shown() { return fixture_.feedback().shown; }
    void signIn(const QString &mobile) { fixture_.devServer().signIn(mobile); }

    // Counts the recorded requests whose path equals path. The bool comparison adds 0 or 1, so the
    // total covers every request recorded since the last clearRecords.
    int requestsTo(const QString &path) {
        int total = 0;
        for (const QJsonValue &request : server().requests()) {
            total += request.toObject().value(QStringLiteral("path")).toString() == path;
        }
        return total;
    }

    // Polls ApiClient until no request is in flight, so later checks see the requests' effects;
    // false means the timeout passed first.
    static bool allAnswered() {
        return QTest::qWaitFor([] { return ApiClient::instance().requestsInFlight() == 0; }, answerTimeoutMs);
    }

    // Waits until the feedback list holds the exact entry, written as kind and text such as
    // "success:申请成功！"; false after the timeout.
    bool told(const QString &entry) {
        return QTest::qWaitFor([this, entry] { return shown().contains(entry); }, answerTimeoutMs);
    }

    // The applicant's newest application to the organization, as the devserver holds it.
    QJsonObject applicationOf(Applicant applicant, const QString &companyId) {
        // Returns the first entry for companyId in the order the dev endpoint lists them. When
        // there is none it returns an empty object, whose value() then reads as an empty string.
        const QJsonArray entries =
            server().call("GET", QStringLiteral("/dev/applications?mobile=") + applicantMobile(applicant)).toArray();
        for (const QJsonValue &entry : entries) {
            if (entry.toObject().value(QStringLiteral("companyId")).toString() == companyId) {
                return entry.toObject();
            }
        }
        return QJsonObject();
    }

    // The applicant files an application through the client's service.
    void fileApplication(Applicant applicant, const QString &companyId) {
        // Leaves the applicant signed in; tests that act as someone else afterwards sign in again.
        signIn(applicantMobile(applicant));
        TestAwait::waitFor(AddressService::instance().applyJoinCompany(companyId));
    }

    template <typename Page>
    Page *push(Page *page) {
        // Pushing without a transition shows the page at once, and returning the same pointer
        // keeps its concrete type for the caller.
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    JoinCompanyPage *openJoinPanel() {
        return push(new JoinCompanyPage(AddressService::instance(), OpenService::instance()));
    }

    static void searchFor(OrganizationSearchList *search, const QString &text) {
        // Types into the search view's own field and presses Return, so the search starts exactly
        // as a user's would.
        QLineEdit *field = search->searchView()->field();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The row of the organization once the search has answered; -1 when it is not found.
    static int rowOf(OrganizationSearchList *search, const QString &companyId) {
        // Waits until the model is neither loading nor busy, so the list reflects the answer; a
        // timeout also yields -1.
        if (!QTest::qWaitFor([search] { return !search->model()->isLoading() && !search->model()->isBusy(); },
                             answerTimeoutMs)) {
            return -1;
        }
        const QList<OrganizationItem> &found = search->model()->list;
        for (int row = 0; row < found.size(); ++row) {
            if (found[row].id == companyId) {
                return row;
            }
        }
        return -1;
    }

    // Clicks the row's "申请加入" the given number of times, all before any answer can arrive.
    static void clickApply(OrganizationSearchList *search, int row, int clicks = 1) {
        // The view is scrolled to the row first, so its visual rect lies in the viewport and the
        // click reaches the delegate.
        QListView *view = search->list()->listView();
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        // The click point is the centre of the delegate's apply button inside the row's rect, not
        // the row's centre, which would tap the hit itself.
        const QPoint at = search->delegate()->applyButtonRect(view->visualRect(index)).center();
        for (int click = 0; click < clicks; ++click) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // The row of the applicant's pending application once the list has loaded.
    static EmpApplyRow *rowOfApplicant(ApplyManagerPage *page, const QString &mobile) {
        // Same wait as rowOf. Afterwards the mobile decides the row, and its index widget is the
        // EmpApplyRow holding the approve and refuse buttons.
        if (!QTest::qWaitFor([page] { return !page->model()->isLoading() && !page->model()->isBusy(); },
                             answerTimeoutMs)) {
            return nullptr;
        }
        QListView *view = page->list()->listView();
        for (int row = 0; row < page->model()->list.size(); ++row) {
            if (page->model()->list[row].mobile == mobile) {
                const QModelIndex index = view->model()->index(row, 0);
                view->scrollTo(index);
                // nullptr here, on a missing mobile or on timeout. Callers therefore also use it
                // to assert that an applicant has gone.
                return qobject_cast<EmpApplyRow *>(view->indexWidget(index));
            }
        }
        return nullptr;
    }

    // Resizing the stack sets the width the grid lays its columns out in (historyGridAndKinds uses
    // 600 and 200). The page counts as loaded once its view state leaves busy.
    JoinCompanyReviewListPage *openHistory(int width = 900) {
        auto *page = push(new JoinCompanyReviewListPage(AddressService::instance()));
        fixture_.window().stack->resize(width, 700);
        const bool loaded =
            QTest::qWaitFor([page] { return page->model()->viewState() != ViewState::busy; }, answerTimeoutMs);
        return loaded ? page : nullptr;
    }

    // The history's row of the organization's newest entry; -1 when there is none.
    static int historyRowOf(JoinCompanyReviewListPage *page, const QString &companyName, bool creation = false) {
        // Scans in list order and also matches the creation flag. The default false looks only at
        // join applications, so a creation request with the same name is skipped.
        const QList<CompanyReviewInfo> &entries = page->model()->list;
        for (int row = 0; row < entries.size(); ++row) {
            if (entries[row].companyName == companyName && entries[row].isCreation() == creation) {
                return row;
            }
        }
        return -1;
    }

    static QString tileText(JoinCompanyReviewListPage *page, int row, int role) {
        // Reads the display data for role straight from the grid's model, the same data its tiles
        // show.
        return page->grid()->model()->index(row, 0).data(role).toString();
    }

    // The result page inside the window opened for a history entry.
    static CompanyJoinReviewPage *resultPage(OverlayDialog *window) {
        // A null window gives nullptr without searching. Otherwise the page is returned only once
        // its own model has left busy.
        auto *page = window ? window->findChild<CompanyJoinReviewPage *>() : nullptr;
        const bool loaded =
            page && QTest::qWaitFor([page] { return page->model().viewState() != ViewState::busy; }, answerTimeoutMs);
        return loaded ? page : nullptr;
    }

private Q_SLOTS:
    // Fixture setup for the whole case must succeed, or no test runs.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        // Cleared before fixture.init so socket commands from an earlier test can't satisfy a
        // later wait.
        commands_.clear();
        fixture_.init(QString());
    }

    void cleanup() {
        // The socket started by applicationFromSearchToMembership is deactivated before the
        // fixture's own cleanup is verified.
        KSocket::instance().deactivate();
        QVERIFY(fixture_.cleanup());
    }

    // The whole road: search, apply (a double click files one application), a second application is
    // refused, the super administrator approves it in "新的成员", the applicant hears of it and then
    // belongs to the organization.
    void applicationFromSearchToMembership() {
        const QString mobile = applicantMobile(approvedApplicant);
        signIn(mobile);
        // The callback captures this and appends every command. Waiting for the SUBSCRIBE frame
        // makes sure the subscription is in place before the approval that should produce
        // joinOrgan.
        KSocket::instance().init([this](SocketCmd command) { commands_ << command; });
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));

        JoinCompanyPage *panel = openJoinPanel();
        OrganizationSearchList *search = panel->search();
        searchFor(search, committeeName);
        // The search must be a POST whose body carries the text as searchExample.companyCondition,
        // with a pageSize of 20.
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), searchPath));
        const QJsonObject body = server().lastRequest(searchPath)->value(QStringLiteral("body")).toObject();
        QCOMPARE(body.value(QStringLiteral("searchExample")).toObject().value(QStringLiteral("companyCondition")),
                 QJsonValue(committeeName));
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), 20);
        const int row = rowOf(search, committeeId);
        QVERIFY(row >= 0);
        QVERIFY(isShown(search->list()));
        const QModelIndex index = search->list()->listView()->model()->index(row, 0);
        QCOMPARE(index.data(OrganizationRowDelegate::nameRole).toString(), committeeName);
        // The row's accessible text has to carry the organization's id after the label "机构ID：".
        QVERIFY(index.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("机构ID：") + committeeId));

        // Records are cleared so that requestsTo counts only the apply clicks below.
        server().clearRecords();
        clickApply(search, row, 2);
        QVERIFY(told(QStringLiteral("success:申请成功！")));
        // Two clicks were made before any answer, yet only one apply request went out.
        QCOMPARE(requestsTo(applyPath), 1);
        const QJsonObject apply = *server().lastRequest(applyPath);
        QCOMPARE(apply.value(QStringLiteral("query")).toObject().value(QStringLiteral("companyId")).toString(),
                 committeeId);
        // The server stores the fresh application with approveStatus "0".
        QCOMPARE(applicationOf(approvedApplicant, committeeId).value(QStringLiteral("approveStatus")).toString(),
                 QStringLiteral("0"));

        // A single later click does send a second request (the count reaches 2), and the server's
        // refusal is shown as an error.
        clickApply(search, row);
        QVERIFY(told(QStringLiteral("error:您已申请加入该机构，请等待审核")));
        QCOMPARE(requestsTo(applyPath), 2);
        QVERIFY(isShown(search->list()));  // the panel stays as it was

        // The decision is made as lin, who holds the super administrator role in the committee
        // (see addressBookListsMembersWithTheViewersRole).
        signIn(linMobile);
        bool closed = false;
        // The close callback only sets closed, so the test can tell whether the window was closed.
        ApplyManagerPage::show(fixture_.window().window.get(), AddressService::instance(), committeeId,
                               [&closed] { closed = true; });
        auto *manager = fixture_.window().window->findChild<ApplyManagerPage *>();
        QVERIFY(manager);
        EmpApplyRow *applicantRow = rowOfApplicant(manager, mobile);
        QVERIFY(applicantRow);
        server().clearRecords();
        // Two quick clicks on approve must still give only one decide request.
        QTest::mouseClick(applicantRow->approveButton(), Qt::LeftButton);
        QTest::mouseClick(applicantRow->approveButton(), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:通过审核")));
        QCOMPARE(requestsTo(decidePath), 1);
        const QJsonObject decision = server().lastRequest(decidePath)->value(QStringLiteral("query")).toObject();
        // Approval goes out as approveStatus "1" with an empty approveRemark.
        QCOMPARE(decision.value(QStringLiteral("approveStatus")).toString(), QStringLiteral("1"));
        QCOMPARE(decision.value(QStringLiteral("approveRemark")).toString(), QString());
        // Exactly one pending-list request since the clear is the reload after the decision. It
        // must have answered before the next check, or the old row could still be there.
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(pendingPath) == 1 && allAnswered(); }, answerTimeoutMs));
        QVERIFY(!rowOfApplicant(manager, mobile));  // reloaded without the decided application
        QVERIFY(!closed);                           // approving keeps the window open

        // The approval must reach the applicant's socket as joinOrgan, even though lin is signed
        // in by now.
        QTRY_VERIFY_WITH_TIMEOUT(commands_.contains(SocketCmd::joinOrgan), answerTimeoutMs);
        signIn(mobile);
        // CompanySelectModel gets a loader function; after loadData its selected company must be
        // the committee the applicant just joined.
        auto companies =
            std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
        TestAwait::waitFor(companies->loadData());
        QVERIFY(companies->selectedCompany());
        QCOMPARE(companies->selectedCompany()->id, committeeId);
    }

    // A refusal needs a reason; it closes the window, and the applicant sees the reason and may file anew.
    void refusalWithAReasonAndResubmission() {
        // The application is filed as refusedApplicant, then zhou decides it.
        fileApplication(refusedApplicant, committeeId);
        signIn(zhouMobile);
        bool closed = false;
        ApplyManagerPage::show(fixture_.window().window.get(), AddressService::instance(), committeeId,
                               [&closed] { closed = true; });
        auto *manager = fixture_.window().window->findChild<ApplyManagerPage *>();
        EmpApplyRow *applicantRow = rowOfApplicant(manager, applicantMobile(refusedApplicant));
        QVERIFY(applicantRow);

        // Refuse does not decide at once; it opens a CardDialog asking for the reason.
        QTest::mouseClick(applicantRow->refuseButton(), Qt::LeftButton);
        auto *dialog = fixture_.window().window->findChild<CardDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("拒绝理由"));
        auto *reasonField = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textInput"));
        QCOMPARE(reasonField->placeholderText(), QStringLiteral("请填写拒绝理由"));
        // Confirming with an empty reason sends nothing. The hint appears synchronously, which is
        // why shown() is checked without waiting, and the dialog stays open.
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(shown().contains(QStringLiteral("info:请输入内容")));
        QVERIFY(isShown(dialog));

        const QString reason = QStringLiteral("请先完成执业资格认证");
        // insertPlainText types into the same field the confirm button reads.
        reasonField->insertPlainText(reason);
        server().clearRecords();
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:已拒绝")));
        const QJsonObject decision = server().lastRequest(decidePath)->value(QStringLiteral("query")).toObject();
        // A refusal goes out as approveStatus "2" with the typed reason as approveRemark.
        QCOMPARE(decision.value(QStringLiteral("approveStatus")).toString(), QStringLiteral("2"));
        QCOMPARE(decision.value(QStringLiteral("approveRemark")).toString(), reason);
        // Unlike approval, a refusal calls the close callback.
        QTRY_VERIFY(closed);

        signIn(applicantMobile(refusedApplicant));
        JoinCompanyReviewListPage *history = openHistory();
        QVERIFY(history);
        const int row = historyRowOf(history, committeeName);
        QVERIFY(row >= 0);
        QCOMPARE(tileText(history, row, CompanyReviewCardDelegate::statusRole), QStringLiteral("审核不通过"));
        // openEntry returns the window for the tile, and resultPage waits for its page to load.
        CompanyJoinReviewPage *result = resultPage(history->openEntry(row));
        QVERIFY(result);
        QCOMPARE(result->statusCard()->stateLabel()->text(), QStringLiteral("审核不通过"));
        QCOMPARE(result->reasonCard()->findChild<QLabel *>(QStringLiteral("joinReasonText"))->text(), reason);
        QCOMPARE(result->actionButton()->text(), QStringLiteral("重新提交"));

        server().clearRecords();
        // Resubmitting files a new application for the same companyId.
        QTest::mouseClick(result->actionButton(), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:申请成功")));
        QCOMPARE(server()
                     .lastRequest(applyPath)
                     ->value(QStringLiteral("query"))
                     .toObject()
                     .value(QStringLiteral("companyId")),
                 QJsonValue(committeeId));
        // Closing the result window makes the history reload, which is seen as a new join-history
        // request.
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), joinHistoryPath));  // the window closed: reload
        // The row is looked up again on each poll, because the reloaded list is rebuilt and its
        // newest entry is now the pending one.
        QTRY_COMPARE_WITH_TIMEOUT(
            tileText(history, historyRowOf(history, committeeName), CompanyReviewCardDelegate::statusRole),
            QStringLiteral("审核中"), answerTimeoutMs);
    }

    // "取消申请" withdraws the application and closes the window; the history then shows it cancelled.
    void withdrawingFromTheResult() {
        // fileApplication leaves withdrawingApplicant signed in, so the history opened next is
        // theirs.
        fileApplication(withdrawingApplicant, lawFirmId);
        JoinCompanyReviewListPage *history = openHistory();
        QVERIFY(history);
        const int row = historyRowOf(history, lawFirmName);
        QVERIFY(row >= 0);
        QCOMPARE(tileText(history, row, CompanyReviewCardDelegate::kindRole), QStringLiteral("加入机构"));
        QCOMPARE(tileText(history, row, CompanyReviewCardDelegate::statusRole), QStringLiteral("审核中"));
        OverlayDialog *window = history->openEntry(row);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("申请结果"));
        CompanyJoinReviewPage *result = resultPage(window);
        QVERIFY(result && result->statusCard());
        // Just after filing, the waiting time has to read zero days and zero hours, with any
        // number of minutes.
        QVERIFY(QRegularExpression(QStringLiteral("^等待时间：0天0小时\\d+分钟$"))
                    .match(result->statusCard()->timeLine()->text())
                    .hasMatch());
        QCOMPARE(result->actionButton()->text(), QStringLiteral("取消申请"));
        // QPointer turns null when the window is deleted, which is how its closing is checked
        // below.
        QPointer<OverlayDialog> guarded(window);

        server().clearRecords();
        QTest::mouseClick(result->actionButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), withdrawPath));
        const QJsonObject query = server().lastRequest(withdrawPath)->value(QStringLiteral("query")).toObject();
        // Withdrawing sends the application's joinId from the server as id, with status "8".
        QCOMPARE(query.value(QStringLiteral("id")).toString(),
                 applicationOf(withdrawingApplicant, lawFirmId).value(QStringLiteral("joinId")).toString());
        QCOMPARE(query.value(QStringLiteral("status")).toString(), QStringLiteral("8"));
        // The window must be destroyed after the withdrawal answers.
        QTRY_VERIFY(!guarded);
        QTRY_COMPARE_WITH_TIMEOUT(tileText(history, row, CompanyReviewCardDelegate::statusRole),
                                  QStringLiteral("已取消"), answerTimeoutMs);

        // Reopening the same row shows the cancelled state, its cancel time, and no action button
        // at all.
        CompanyJoinReviewPage *again = resultPage(history->openEntry(row));
        QCOMPARE(again->statusCard()->stateLabel()->text(), QStringLiteral("已取消"));
        QVERIFY(again->statusCard()->timeLine()->text().startsWith(QStringLiteral("取消时间：20")));
        QVERIFY(!again->actionButton());
    }

    // What the result page shows for each state of 陈晓雯's seeded applications.
    void resultShowsEachState_data() {
        // One row per state of chen's seeded join applications. An empty button means none is
        // shown, and reason says whether the reason card is visible.
        QTest::addColumn<QString>("companyName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("timePrefix");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("reason");
        QTest::newRow("pending") << lawFirmName << "审核中"
                                 << "等待时间："
                                 << "审核中.svg"
                                 << "取消申请" << false;
        QTest::newRow("refused") << committeeName << "审核不通过"
                                 << "审核时间："
                                 << "审核驳回.svg"
                                 << "重新提交" << true;
        QTest::newRow("withdrawn") << gongshuName << "已取消"
                                   << "取消时间："
                                   << "已取消.svg"
                                   << "" << false;
    }
    void resultShowsEachState() {
        QFETCH(QString, companyName);
        QFETCH(QString, label);
        QFETCH(QString, timePrefix);
        QFETCH(QString, picture);
        QFETCH(QString, button);
        QFETCH(bool, reason);
        signIn(chenMobile);
        JoinCompanyReviewListPage *history = openHistory();
        QVERIFY(history);
        const int row = historyRowOf(history, companyName);
        QVERIFY(row >= 0);
        QCOMPARE(tileText(history, row, CompanyReviewCardDelegate::statusRole), label);
        CompanyJoinReviewPage *result = resultPage(history->openEntry(row));
        QVERIFY(result && isShown(result->statusCard()));
        // Beyond the texts, the card's label size, picture size and loaded pixmap are checked for
        // every state.
        ReviewStatusCard *card = result->statusCard();
        QCOMPARE(card->stateLabel()->text(), label);
        QCOMPARE(card->stateLabel()->font().pixelSize(), 16);
        QVERIFY(card->timeLine()->text().startsWith(timePrefix));
        // The time line must hold more than its prefix, so a missing time fails.
        QVERIFY(card->timeLine()->text().size() > timePrefix.size());
        QCOMPARE(card->picture()->size(), QSize(92, 92));
        QVERIFY(!card->picture()->pixmap().isNull());
        QCOMPARE(isShown(result->reasonCard()), reason);
        if (reason) {
            QCOMPARE(result->reasonCard()->findChild<QLabel *>(QStringLiteral("joinReasonTitle"))->text(),
                     QStringLiteral("原因"));
            QCOMPARE(result->reasonCard()->findChild<QLabel *>(QStringLiteral("joinReasonText"))->text(), chenRefusal);
        }
        // A missing action button reads as an empty QString, which matches the "withdrawn" row's
        // empty button column.
        QCOMPARE(result->actionButton() ? result->actionButton()->text() : QString(), button);
        // The picture is also derived from the model's reviewStatus through
        // CompanyReviewLook::kindOf and ReviewStatusCard::pictureOf. This checks the state-to-file
        // mapping apart from the widget.
        const std::optional<CompanyReviewStatus> status = result->model().detail()->reviewStatus();
        QVERIFY(status);
        QVERIFY(ReviewStatusCard::pictureOf(CompanyReviewLook::kindOf(*status)).endsWith(picture));
    }

    // Creation requests come first, each tile names its kind, and the grid has as many columns as
    // whole 275-wide tiles fit.
    void historyGridAndKinds() {
        signIn(chenMobile);
        // At 600 wide, 600 / 275 gives 2 whole tiles and so 2 columns. At 200 no whole tile fits,
        // yet the grid keeps 1 column.
        JoinCompanyReviewListPage *history = openHistory(600);
        QVERIFY(history);
        QVERIFY(isShown(history->grid()));
        QCOMPARE(history->grid()->columnCount(), 2);
        fixture_.window().stack->resize(200, 700);
        QTRY_COMPARE(history->grid()->columnCount(), 1);

        const QList<CompanyReviewInfo> &entries = history->model()->list;
        // chen has five entries: two creation requests sorted first, then three join applications.
        QCOMPARE(entries.size(), 5);
        QStringList kinds;
        for (int row = 0; row < entries.size(); ++row) {
            kinds << tileText(history, row, CompanyReviewCardDelegate::kindRole);
        }
        QCOMPARE(kinds, (QStringList{"创建机构", "创建机构", "加入机构", "加入机构", "加入机构"}));

        // A creation request's result is still to come: its window says so.
        OverlayDialog *window = history->openEntry(0);
        QVERIFY(window);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("申请结果"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("comingSoonText"))->text(),
                 QStringLiteral("即将开放"));
        server().clearRecords();
        // Finishing the window reloads the history, which shows up as a fresh creation-history
        // request.
        window->finish();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), creationHistoryPath));
    }

    // An unknown state shows as waiting; a failing half of the history fails the whole of it.
    void historyFaults() {
        signIn(chenMobile);
        // For one answer, the join history is replaced with a raw body whose approveStatus "5" has
        // no known state.
        server().setFault(
            joinHistoryPath,
            {{QStringLiteral("rawBody"),
              QStringLiteral(R"({"code":200,"data":[{"joinId":"j9","companyName":"某机构","approveStatus":"5"}]})")}},
            1);
        JoinCompanyReviewListPage *history = openHistory();
        QVERIFY(history);
        const int row = historyRowOf(history, QStringLiteral("某机构"));
        QVERIFY(row >= 0);
        // The unknown state is shown as "审核中" with the warning kind, not dropped.
        QCOMPARE(tileText(history, row, CompanyReviewCardDelegate::statusRole), QStringLiteral("审核中"));
        QCOMPARE(
            StatusKind(history->grid()->model()->index(row, 0).data(CompanyReviewCardDelegate::statusKindRole).toInt()),
            StatusKind::warning);

        // Only the creation half fails, with a 500 once. The whole model still turns to error, and
        // the error view offers its retry button.
        server().setFault(creationHistoryPath, {{QStringLiteral("status"), 500}}, 1);
        history->model()->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(history->model()->isError(), answerTimeoutMs);
        ViewStateView *error = history->findChild<ViewStateView *>();
        QTRY_VERIFY(isShown(error));
        QVERIFY(isShown(error->button()));
    }

    // A member (role "1") can neither list nor decide the applications of his organization.
    void aMemberCannotDecide() {
        fileApplication(undecidedApplicant, committeeId);
        // The joinId comes from the server, so the direct decision below targets a real pending
        // application.
        const QString joinId =
            applicationOf(undecidedApplicant, committeeId).value(QStringLiteral("joinId")).toString();
        QVERIFY(!joinId.isEmpty());
        // wang is the member named in the test comment. His manager page ends in the error state,
        // because the list request is refused.
        signIn(wangMobile);
        auto *manager = push(new ApplyManagerPage(AddressService::instance(), committeeId));
        QTRY_VERIFY_WITH_TIMEOUT(manager->model()->isError(), answerTimeoutMs);
        QTRY_VERIFY(isShown(manager->findChild<ViewStateView *>()));

        auto model = std::make_shared<ApplyListModel>(AddressService::instance());
        // Deciding through the model directly also fails: handleApply yields false and shows
        // "error:无权限操作". The server then still holds approveStatus "0".
        QVERIFY(!TestAwait::waitFor(model->handleApply(joinId, true, QString())));
        QVERIFY(shown().contains(QStringLiteral("error:无权限操作")));
        QCOMPARE(applicationOf(undecidedApplicant, committeeId).value(QStringLiteral("approveStatus")).toString(),
                 QStringLiteral("0"));
        // A missing joinId makes handleApply yield false as well.
        QVERIFY(!TestAwait::waitFor(model->handleApply(std::nullopt, true, QString())));
    }

    // All pending applications come with one request; reaching the end asks for nothing more.
    void allPendingApplicationsAtOnce() {
        signIn(wangMobile);
        auto *manager = push(new ApplyManagerPage(AddressService::instance(), gongshuId));
        // The full count arrives from the first load, since the whole list comes in one answer.
        QTRY_COMPARE_WITH_TIMEOUT(manager->model()->list.size(), gongshuApplicantCount, answerTimeoutMs);
        QVERIFY(allAnswered());
        QListView *view = manager->list()->listView();
        QCOMPARE(view->model()->rowCount(), gongshuApplicantCount);
        // Scrolling to the bottom is what would trigger loading more. Instead the footer turns to
        // noMore, and the request count stays at the initial load's one.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QTRY_COMPARE(manager->model()->refreshController()->footer(), RefreshController::Footer::noMore);
        QVERIFY(allAnswered());
        QCOMPARE(requestsTo(pendingPath), 1);
        QCOMPARE(manager->model()->list.size(), gongshuApplicantCount);
        QVERIFY(qobject_cast<EmpApplyRow *>(view->indexWidget(view->model()->index(0, 0))));
    }

    // "查看详情" of an application notice opens that organization's applications in "新的成员",
    // which show the applications filed while they are open.
    void noticeDetailsOpenTheApplications() {
        fileApplication(noticedApplicant, committeeId);
        signIn(linMobile);
        // MessagePage gets the unread model, the message service, the address service and the
        // AddressBookNotices whose signal is emitted later in this test.
        auto unread = std::make_shared<JPushModel>(MessageService::instance());
        AddressBookNotices notices;
        auto *messages =
            push(new MessagePage(unread, MessageService::instance(), AddressService::instance(), &notices));
        QListView *view = messages->list()->listView();
        int row = -1;
        // Polls the loaded notices for a userJoinApply whose extras name the committee; the row <
        // 0 condition stops the loop at the first match.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<MessageInfo> &notices = messages->model()->list;
                for (int i = 0; i < notices.size() && row < 0; ++i) {
                    if (notices[i].command == MessageCommand::userJoinApply &&
                        notices[i].extras.value(QStringLiteral("companyId")).toString() == committeeId) {
                        row = i;
                    }
                }
                return row >= 0;
            },
            answerTimeoutMs));
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        // The click waits for a valid visual rect, since before layout the details button has no
        // place to be hit.
        QTRY_VERIFY(view->visualRect(index).isValid());
        // Clicking the delegate's details button opens a RightWindow titled "新的成员" that holds the
        // ApplyManagerPage for that companyId.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          NoticeDelegate::detailsButtonRect(view->visualRect(index)).center());
        auto *window = fixture_.window().window->findChild<RightWindow *>();
        QVERIFY(window);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("新的成员"));
        auto *manager = window->findChild<ApplyManagerPage *>();
        QVERIFY(manager);
        QCOMPARE(manager->companyId(), committeeId);
        QVERIFY(rowOfApplicant(manager, applicantMobile(noticedApplicant)));

        // Filing as lateApplicant signs that applicant in, so lin signs in again before the open
        // page reloads.
        fileApplication(lateApplicant, committeeId);
        signIn(linMobile);
        Q_EMIT notices.applicationFiled();  // as the frame passes "1020101" on
        // The emitted applicationFiled makes the open manager reload, and the late applicant's row
        // then appears.
        QTRY_VERIFY_WITH_TIMEOUT(rowOfApplicant(manager, applicantMobile(lateApplicant)), answerTimeoutMs);
    }

    // An empty text asks nobody and shows "无查询结果"; a hit without "id" fails the whole search.
    void searchWithoutTextOrWithABadHit() {
        signIn(chenMobile);
        JoinCompanyPage *panel = openJoinPanel();
        OrganizationSearchList *search = panel->search();
        auto noResult = [search] {
            auto *view = search->findChild<ViewStateView *>();
            return isShown(view) && view->title() == QStringLiteral("无查询结果");
        };
        // The empty view with "无查询结果" is already shown before any search is made.
        QTRY_VERIFY(noResult());  // before any search
        server().clearRecords();
        // An empty text sends no request at all: nothing is in flight, the model is empty, and no
        // search request is recorded.
        searchFor(search, QString());
        QCOMPARE(ApiClient::instance().requestsInFlight(), 0);
        QVERIFY(search->model()->isEmpty());
        QTRY_VERIFY(noResult());
        QCOMPARE(requestsTo(searchPath), 0);

        // For one answer, the search returns a hit without "id". The whole search then fails,
        // leaving an error view titled "加载失败" and an empty list, rather than the good hit alone.
        server().setFault(
            searchPath,
            {{QStringLiteral("rawBody"),
              QStringLiteral(R"({"code":200,"data":{"content":[{"id":"1"},{"companyName":"无编号"}]}})")}},
            1);
        searchFor(search, QStringLiteral("调解"));
        QTRY_VERIFY_WITH_TIMEOUT(search->model()->isError(), answerTimeoutMs);
        auto *error = search->findChild<ViewStateView *>();
        QTRY_VERIFY(isShown(error));
        QCOMPARE(error->title(), QStringLiteral("加载失败"));
        QVERIFY(search->model()->list.isEmpty());

        // The retry repeats the search, which answers this time.
        QTest::mouseClick(error->button(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!search->model()->list.isEmpty(), answerTimeoutMs);
        QVERIFY(requestsTo(searchPath) >= 2);
    }

    // Further pages repeat the search that filled the list, whatever the box holds meanwhile.
    void furtherPagesKeepTheSearchedText() {
        signIn(chenMobile);
        QJsonArray hits;
        // Twenty hits, with ids 9001 to 9020, fill a whole page of the size 20 seen earlier, so
        // loadMore asks for page 2.
        for (int hit = 1; hit <= 20; ++hit) {
            hits.append(QJsonObject{{QStringLiteral("id"), QString::number(9000 + hit)},
                                    {QStringLiteral("companyName"), QStringLiteral("调解机构%1").arg(hit)}});
        }
        const QJsonObject page{{QStringLiteral("content"), hits}};
        // Only the first answer is replaced; page 2 comes from the server itself.
        server().setFault(
            searchPath,
            {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("code"), 200},
                                                                                     {QStringLiteral("data"), page}})
                                                               .toJson(QJsonDocument::Compact))}},
            1);
        auto model =
            std::make_shared<SearchOrganizationModel>(AddressService::instance(), OpenService::instance(), true);
        QCOMPARE(TestAwait::waitFor(model->refresh(true, QStringLiteral("调解"))).size(), 20);
        server().clearRecords();
        TestAwait::waitFor(model->loadMore());
        // value_or turns a missing request into an empty body, so the compares fail instead of
        // dereferencing nothing.
        const QJsonObject body =
            server().lastRequest(searchPath).value_or(QJsonObject()).value(QStringLiteral("body")).toObject();
        // The second request asks for pageNumber 2 with the same "调解" condition that filled the
        // list.
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 2);
        QCOMPARE(body.value(QStringLiteral("searchExample")).toObject().value(QStringLiteral("companyCondition")),
                 QJsonValue(QStringLiteral("调解")));
        QCOMPARE(model->list.size(), 20);  // the second page held nothing more
        // An empty second page adds no rows and leaves currentPageNum at 1.
        QCOMPARE(model->currentPageNum, 1);
    }

    // Both halves of the history are asked for before either answers.
    void historyAsksForBothAtOnce() {
        signIn(chenMobile);
        // For one answer, the creation history is delayed by 1500 ms, so the join history can be
        // seen going out first.
        server().setFault(creationHistoryPath, {{QStringLiteral("delayMs"), 1500}}, 1);
        auto model = std::make_shared<CompanyApplyModel>(AddressService::instance());
        QCoro::Task<bool> load = model->refresh();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), joinHistoryPath));
        // The join request was sent while the model still waits on the delayed half, so both
        // requests are out together.
        QVERIFY(model->isLoading());  // the creation requests are still on their way
        QVERIFY(TestAwait::waitFor(std::move(load)));
        // Both halves are merged into chen's five entries, with the creation entries first.
        QCOMPARE(model->list.size(), 5);
        QVERIFY(model->list.first().isCreation());
    }

    // The pending count is a whole number; anything else fails.
    void pendingCountIsAWholeNumber() {
        signIn(wangMobile);
        // The count comes back as a qint64 equal to the number of gongshu's applicants.
        QCOMPARE(TestAwait::waitFor(AddressService::instance().getApplyNum(gongshuId)), qint64(gongshuApplicantCount));
        // The count is faked once as the string "3". Decoding must throw DecodeError rather than
        // convert it.
        server().setFault(QStringLiteral("/user-service/employeeAppI/countNewEmployee"),
                          {{QStringLiteral("rawBody"), QStringLiteral(R"({"code":200,"data":"3"})")}}, 1);
        QVERIFY_THROWS_EXCEPTION(DecodeError, TestAwait::waitFor(AddressService::instance().getApplyNum(gongshuId)));
    }

    // The address book's organizations with their members, each member knowing the viewer's role; a
    // join that fails keeps its message as the model's error.
    void addressBookListsMembersWithTheViewersRole() {
        signIn(linMobile);
        auto model = std::make_shared<AddressListModel>(AddressService::instance());
        QVERIFY(TestAwait::waitFor(model->initData()));
        // The address book request is sent with this appName and with searchName present but null.
        const QJsonObject body =
            server()
                .lastRequest(QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList"))
                .value_or(QJsonObject())
                .value(QStringLiteral("body"))
                .toObject();
        QCOMPARE(body.value(QStringLiteral("appName")).toString(), QStringLiteral("rovoziZar"));
        QVERIFY(body.contains(QStringLiteral("searchName")) && body.value(QStringLiteral("searchName")).isNull());
        const auto committee = std::find_if(model->list.cbegin(), model->list.cend(),
                                            [](const AddressListItem &item) { return item.company.id == committeeId; });
        QVERIFY(committee != model->list.cend());
        // lin's role in the committee is superAdministrator, and each listed member carries the
        // same viewerRole.
        QCOMPARE(committee->role, std::optional<QString>(superAdministrator));
        QVERIFY(!committee->empList.isEmpty());
        for (const Emp &emp : committee->empList) {
            QCOMPARE(emp.viewerRole, std::optional<QString>(superAdministrator));
        }

        // Joining an organization lin already belongs to fails; the server's message is kept as
        // the model's view-state error.
        QVERIFY(!TestAwait::waitFor(model->joinCompany(committeeId)));
        QVERIFY(model->isError());
        QCOMPARE(model->viewStateError()->message, QStringLiteral("您已是该机构成员"));

        auto search = std::make_shared<AddressListSearchModel>(AddressService::instance());
        // Searching the address book by zhou's name fills the same request's searchName and
        // returns at least one organization.
        TestAwait::waitFor(search->refresh(true, zhouName));
        QCOMPARE(server()
                     .lastRequest(QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList"))
                     ->value(QStringLiteral("body"))
                     .toObject()
                     .value(QStringLiteral("searchName")),
                 QJsonValue(zhouName));
        QVERIFY(!search->list.isEmpty());
    }

    // The search page answers the id of the tapped hit; going back answers nothing. Without a signed-in
    // user it searches through the open service.
    void searchPageAnswersTheChosenId() {
        signIn(chenMobile);
        // A plain widget is pushed so the search page is opened from a page that waits for its
        // result.
        QWidget *opener = push(new QWidget());  // the page that asks, as the registration form does
        QVariant answer(QStringLiteral("unchanged"));
        bool answered = false;
        // The callback records whatever the named route "organization" answers; answer starts as a
        // string, so a change shows.
        Navigator::pushNamed(opener, QStringLiteral("organization"), QVariant(), [&](const QVariant &result) {
            answer = result;
            answered = true;
        });
        auto *page = qobject_cast<OrganSearchPage *>(fixture_.window().stack->top());
        QVERIFY(page);
        searchFor(page->search(), lawFirmName);
        const int row = rowOf(page->search(), lawFirmId);
        QVERIFY(row >= 0);
        QListView *view = page->search()->list()->listView();
        const QModelIndex index = view->model()->index(row, 0);
        // On this page the row's accessible text has "机构ID:" followed by the id.
        QVERIFY(index.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("机构ID:") + lawFirmId));
        // Tapping the row's centre, not an apply button, chooses the hit, and the page answers its
        // id.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTRY_VERIFY(answered);
        QCOMPARE(answer.toString(), lawFirmId);

        answered = false;
        // The third constructor argument, true here, is the one the signed-out page below gets as
        // false.
        auto *back = new OrganSearchPage(AddressService::instance(), OpenService::instance(), true);
        fixture_.window().stack->push(back, PageStack::Transition::none, [&](const QVariant &result) {
            answer = result;
            answered = true;
        });
        // Going back through the app bar answers an invalid QVariant, which replaces the earlier
        // id.
        back->findChild<ClickableWidget *>(QStringLiteral("appBarBack"))->click();
        QTRY_VERIFY(answered);
        QVERIFY(!answer.isValid());

        auto *signedOut = push(new OrganSearchPage(AddressService::instance(), OpenService::instance(), false));
        // Built with false, the page's model reports not signed in. Its search therefore goes to
        // openSearchPath and never to searchPath.
        QVERIFY(!signedOut->search()->model()->signedIn());
        server().clearRecords();
        searchFor(signedOut->search(), lawFirmName);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), openSearchPath));
        QVERIFY(rowOf(signedOut->search(), lawFirmId) >= 0);
        QCOMPARE(requestsTo(searchPath), 0);
    }
};

// QTEST_MAIN provides main for this test class. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestOrganizationJoin)
#include "tst_organization_join.moc"
