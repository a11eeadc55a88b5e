/*
 * Drives the address book page, its selection rules and the member search against the devserver,
 * with a seeded user signed in by each test. Each test pushes pages onto the fixture's window
 * stack. Helper methods read the devserver's real address-book answer and queue a one-shot raw
 * answer, so the next load sees organizations the test chose. cleanup deactivates the socket and
 * resets the shared company selection before the fixture closes the window and ends requests. The
 * last test runs the whole tab frame, approving an application through a direct call and waiting
 * for the notice-driven reloads.
 */
#include "net/service/address_service.h"
#include "net/service/message_service.h"
#include "net/service/open_service.h"
#include "net/service/user_service.h"
#include "net/socket/k_socket.h"
#include "support/demo_people.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/list_cell_title.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/right_window.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/address_book/address_book_editable_panel.h"
#include "ui/pages/address_book/address_book_menu.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/address_book/address_list_member_grid.h"
#include "ui/pages/address_book/address_list_member_tile.h"
#include "ui/pages/address_book/address_list_search_page.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/organization/company_info_page.h"
#include "ui/pages/organization/join_company_page.h"
#include "ui/pages/organization/join_company_review_list_page.h"
#include "ui/pages/organization/member_info_page.h"
#include "ui/pages/root/tab_page.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/address_book/address_book_selection.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/address_book/address_list_search_model.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_apply_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace DemoPeople;

namespace {

// The waits, request counts and one-shot answers below key on these exact paths, so each must
// match the path the services send.
const QString addressBookPath = QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList");
const QString approvePath = QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee");
const QString caseListPath = QStringLiteral("/order-service/personMediate/findPageApp");
// Upper bound for each wait on a devserver answer; qWaitFor and the QTRY checks give up after it.
constexpr int answerTimeoutMs = 15000;

// Without an organization: an applicant still waiting for the Gongshu committee's answer.
const QString loner = gongshuApplicantMobile(gongshuApplicantCount);

// The create form while it holds typed data.
class EditingPanel : public QWidget, public AddressBookEditablePanel {
public:
    // Always reports typed data, so leaving a create form built from this panel always raises the
    // confirmation alert.
    bool isEditing() const override { return true; }
};

// Name shown by an organization panel; empty for any other panel or for null, so a comparison
// fails rather than dereferencing nothing.
QString organizationName(QWidget *panel) {
    auto *organization = qobject_cast<CompanyInfoPage *>(panel);
    return organization ? organization->companyName() : QString();
}

}  // namespace

// One fixture serves all tests: initTestCase starts the devserver once, and init opens a window
// with nobody signed in, so each test first signs in the user it needs.
class TestAddressBook : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // Sign-in answer of the current user; its accessToken authorizes the direct call in
    // addressBookAnswer.
    QJsonObject user_;
    TabModel tabs_;  // outlives the pages, which unregister from it when they close

    DevServerProcess &server() { return fixture_.server(); }

    // Replaces the stored sign-in answer, which addressBookAnswer reads for its token.
    void signIn(const QString &mobile) { user_ = fixture_.devServer().signIn(mobile); }

    // Pushes a fresh page with the real services onto the window's stack without animation; tab
    // model, notices and create builder stay empty unless a test passes them. The page closes with
    // the window in cleanup.
    AddressBookPage *openAddressBook(TabModel *tabModel = nullptr, AddressBookPage::CreatePanelBuilder create = {},
                                     AddressBookNotices *notices = nullptr) {
        auto *page = new AddressBookPage(AddressBookPage::Dependencies{
            std::make_shared<AddressListModel>(AddressService::instance()), &AddressService::instance(),
            &OpenService::instance(), tabModel, notices, std::move(create),
            std::make_shared<UserModel>(UserService::instance())});
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    // True once the page has chosen an entry and its model is idle; false when that has not
    // happened within answerTimeoutMs.
    static bool loaded(AddressBookPage *page) {
        return QTest::qWaitFor([page] { return page->selectedIndex().has_value() && !page->model()->isLoading(); },
                               answerTimeoutMs);
    }

    // The signed-in user's address book as the devserver answers it.
    QJsonArray addressBookAnswer() {
        // Calls the endpoint directly with the user's token, outside the app's services, so a test
        // knows the real order of organizations before the page loads.
        const DevServerProcess::Reply reply =
            server().send("POST", QUrl(fixture_.devServer().baseUrl() + addressBookPath),
                          R"({"appName":"rovoziZar","searchName":null})",
                          {{"Authorization", user_.value(QStringLiteral("accessToken")).toString().toUtf8()},
                           {"Content-Type", "application/json"}});
        // The organizations sit under data in the envelope; a missing or non-array value gives an
        // empty array.
        return reply.envelope().value(QStringLiteral("data")).toArray();
    }

    // The next load of the address book answers these organizations.
    void serveAddressBook(const QJsonArray &items) {
        // A success envelope wrapping the chosen items, served verbatim as the raw body.
        const QJsonObject envelope{{QStringLiteral("code"), 200},
                                   {QStringLiteral("msg"), QStringLiteral("成功")},
                                   {QStringLiteral("data"), items}};
        // The trailing count of 1 limits this answer to one request; later loads get the
        // devserver's real answer again.
        server().setFault(addressBookPath,
                          {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelope).toJson())},
                           {QStringLiteral("contentType"), QStringLiteral("application/json")}},
                          1);
    }

    // Reads company.id from one address-book item; any missing key yields an empty string.
    static QString idOf(const QJsonValue &item) {
        return item.toObject().value(QStringLiteral("company")).toObject().value(QStringLiteral("id")).toString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    // An empty mobile makes the fixture sign nobody in, leaving the choice of user to each test.
    void init() { fixture_.init(QString()); }

    // Socket and company selection are shared instances, so they are reset before the fixture
    // closes the window and ends requests; without this a test would start with the previous
    // test's state.
    void cleanup() {
        KSocket::instance().deactivate();
        CompanySelectModel::instance()->reset();
        QVERIFY(fixture_.cleanup());
    }

    // What is chosen after a load: the chosen organization by its id wherever it moved; when it is
    // gone an index still in range stays, else the first organization, or "加入机构" without any.
    void selectionRules_data() {
        // Rows give the first list, the tapped index (-1 for no tap), the second list, and the
        // expected index and organization id.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("tap");
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("organization");
        const QStringList none;
        // Indices 0 to 2 are fixed entries (0 is 加入机构, 2 the history) and organizations start at
        // 3, so with no organizations the index falls back to 0.
        QTest::newRow("no organizations") << none << -1 << none << 0 << "";
        // a is the first organization, so its index is 3.
        QTest::newRow("organizations: the first") << QStringList{"a", "b"} << -1 << QStringList{"a", "b"} << 3 << "a";
        QTest::newRow("joined while on 加入机构") << none << -1 << QStringList{"a"} << 0 << "";
        // Index 2 is a fixed entry, so it stays through the load and no organization id is chosen.
        QTest::newRow("history stays") << QStringList{"a"} << 2 << QStringList{"a", "b"} << 2 << "";
        QTest::newRow("left the only one") << QStringList{"a"} << -1 << none << 0 << "";
        // Tap 5 picks c (3 + 2); after the reorder c leads, so the index becomes 3 and the id
        // stays c.
        QTest::newRow("reordered") << QStringList{"a", "b", "c"} << 5 << QStringList{"c", "a", "b"} << 3 << "c";
        // Tap 4 picks b; b is gone but 4 still lies within the two organizations at 3 and 4, so 4
        // stays and now shows c.
        QTest::newRow("gone, index in range") << QStringList{"a", "b", "c"} << 4 << QStringList{"a", "c"} << 4 << "c";
        // Tap 4 picks b; with only a left, 3 is the last index in range, so the first
        // organization, a, is chosen.
        QTest::newRow("gone, out of range") << QStringList{"a", "b"} << 4 << QStringList{"a"} << 3 << "a";
    }
    void selectionRules() {
        QFETCH(QStringList, first);
        QFETCH(int, tap);
        QFETCH(QStringList, then);
        QFETCH(int, index);
        QFETCH(QString, organization);
        // The selection is checked on its own, without a page: it starts unset, follows the first
        // list, takes the tap, then follows the second list.
        AddressBookSelection selection;
        QCOMPARE(selection.index(), std::nullopt);
        selection.follow(first);
        if (tap >= 0) {
            QVERIFY(selection.select(tap, first));
            QVERIFY(!selection.select(tap, first));  // the chosen entry again changes nothing
        }
        selection.follow(then);
        QCOMPARE(selection.index(), std::optional(index));
        // An unset id compares as empty, matching the rows that expect no organization.
        QCOMPARE(selection.organizationId().value_or(QString()), organization);
    }

    // loner has only a pending application, so the organization list is empty and the page falls
    // back to the join entry with its panel shown.
    void withoutOrganizationsItOpensOnJoin() {
        signIn(loner);
        AddressBookPage *page = openAddressBook();
        QVERIFY(loaded(page));
        QCOMPARE(page->selectedIndex(), std::optional(AddressBookSelection::joinCompany));
        QVERIFY(qobject_cast<JoinCompanyPage *>(page->currentPanel()));
        QVERIFY(page->currentPanel()->isVisible());
        QVERIFY(page->menu()->fixedEntry(0)->isSelected());
        QCOMPARE(page->menu()->organizations()->listView()->model()->rowCount(), 0);
    }

    // linMobile's seeded memberships give at least two rows; the first is chosen and its panel
    // shows that row's name.
    void withOrganizationsItOpensOnTheFirst() {
        signIn(linMobile);
        AddressBookPage *page = openAddressBook();
        QVERIFY(loaded(page));
        QCOMPARE(page->selectedIndex(), std::optional(AddressBookSelection::firstOrganization));
        const QAbstractItemModel *rows = page->menu()->organizations()->listView()->model();
        QVERIFY(rows->rowCount() >= 2);
        QVERIFY(qobject_cast<CompanyInfoPage *>(page->currentPanel()));
        QCOMPARE(organizationName(page->currentPanel()), rows->index(0, 0).data().toString());
        QVERIFY(!page->menu()->fixedEntry(0)->isSelected());

        // Tapping a fixed entry swaps the panel and moves the mark to that entry, here the third.
        page->tapEntry(AddressBookSelection::applyHistory);
        QVERIFY(qobject_cast<JoinCompanyReviewListPage *>(page->currentPanel()));
        QVERIFY(page->menu()->fixedEntry(2)->isSelected());
    }

    // Moves the second organization to the front through a one-shot answer and checks that the
    // selection follows it by id.
    void reorderedOrganizationsKeepTheChosenOne() {
        signIn(linMobile);
        const QJsonArray items = addressBookAnswer();
        QVERIFY(items.size() >= 2);
        AddressBookPage *page = openAddressBook();
        QVERIFY(loaded(page));
        page->tapEntry(AddressBookSelection::firstOrganization + 1);
        // Held in a QPointer so the later comparison reads null, and fails, if the panel was
        // deleted.
        QPointer<QWidget> panel = page->currentPanel();
        QCOMPARE(organizationName(panel), items.at(1)
                                              .toObject()
                                              .value(QStringLiteral("company"))
                                              .toObject()
                                              .value(QStringLiteral("companyName"))
                                              .toString());

        // Builds the reordered list: drop the second item and put it first.
        QJsonArray reordered = items;
        reordered.removeAt(1);
        reordered.prepend(items.at(1));
        serveAddressBook(reordered);
        page->reload();
        // Waits until the model's first entry is the chosen organization, which shows the reload's
        // answer has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(page->model()->list.first().company.id, idOf(items.at(1)), answerTimeoutMs);
        QCOMPARE(page->selectedIndex(), std::optional(AddressBookSelection::firstOrganization));
        QCOMPARE(page->currentPanel(), panel.data());  // the same organization's panel stays
    }

    void leavingTheOnlyOrganizationReturnsToJoin() {
        signIn(linMobile);
        const QJsonArray items = addressBookAnswer();
        QVERIFY(!items.isEmpty());
        // Serves only the first organization, then none, to follow the selection from index 3 back
        // to 加入机构.
        serveAddressBook(QJsonArray{items.first()});
        AddressBookPage *page = openAddressBook();
        QVERIFY(loaded(page));
        QCOMPARE(page->selectedIndex(), std::optional(AddressBookSelection::firstOrganization));

        serveAddressBook(QJsonArray());
        page->reload();
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedIndex(), std::optional(AddressBookSelection::joinCompany),
                                  answerTimeoutMs);
        QVERIFY(qobject_cast<JoinCompanyPage *>(page->currentPanel()));
    }

    // Leaving the create form while it holds typed data is asked; "否" stays, "是" switches and drops
    // the request that was being edited.
    void switchingAwayFromTheCreateFormAsks_data() {
        // button is the alert button's object name; index is where the selection must end.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::newRow("是") << "alertConfirm" << AddressBookSelection::applyHistory;
        QTest::newRow("否") << "alertCancel" << AddressBookSelection::createCompany;
    }
    void switchingAwayFromTheCreateFormAsks() {
        QFETCH(QString, button);
        QFETCH(int, index);
        signIn(loner);
        QVariant given;
        // The builder records the request it was given and returns a panel that always reports
        // editing.
        AddressBookPage *page = openAddressBook(nullptr, [&given](const QVariant &request) {
            given = request;
            return new EditingPanel();
        });
        QVERIFY(loaded(page));
        page->showCreateCompany(QStringLiteral("被驳回的申请"));  // at once, without asking
        QCOMPARE(page->selectedIndex(), std::optional(AddressBookSelection::createCompany));
        QCOMPARE(given.toString(), QStringLiteral("被驳回的申请"));

        page->tapEntry(AddressBookSelection::createCompany);  // the chosen entry: nothing
        QVERIFY(!fixture_.window().window->findChild<CenterAlert *>());
        page->tapEntry(AddressBookSelection::applyHistory);
        // The alert is found as a child of the window, so it must not exist before a tap that
        // should raise it.
        auto *alert = fixture_.window().window->findChild<CenterAlert *>();
        QVERIFY(alert);
        QCOMPARE(alert->findChild<QLabel *>(QStringLiteral("alertTitle"))->text(), QStringLiteral("提示"));
        QCOMPARE(alert->findChild<QLabel *>(QStringLiteral("alertContent"))->text(),
                 QStringLiteral("当前页面存在未提交的数据，是否要切换页面。"));
        QCOMPARE(alert->findChild<QPushButton *>(QStringLiteral("alertConfirm"))->text(), QStringLiteral("是"));
        QCOMPARE(alert->findChild<QPushButton *>(QStringLiteral("alertCancel"))->text(), QStringLiteral("否"));
        // The selection is checked right after the click, with no wait.
        QTest::mouseClick(alert->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(page->selectedIndex(), std::optional(index));
        QCOMPARE(page->pendingEdit().isValid(), index == AddressBookSelection::createCompany);
    }

    // Selecting the area reloads it, other areas do not; a failed pull is told and keeps the list.
    void reloadsWhenItsAreaIsSelected() {
        signIn(linMobile);
        // Passing the tab model makes the page react to area changes.
        AddressBookPage *page = openAddressBook(&tabs_);
        QVERIFY(loaded(page));
        const int organizations = page->menu()->organizations()->listView()->model()->rowCount();
        // Clears recorded requests so only loads caused by the area switch are counted.
        server().clearRecords();
        // Selecting area 3 and then area 2 brings the address book's area back into view.
        tabs_.changeSelectPage(3);
        tabs_.changeSelectPage(2);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), addressBookPath));
        QTRY_VERIFY(!page->model()->isLoading());
        // Counts address-book requests; exactly one shows that selecting another area loaded
        // nothing and returning loaded once.
        int loads = 0;
        for (const QJsonValue &request : server().requests()) {
            loads += request.toObject().value(QStringLiteral("path")).toString() == addressBookPath;
        }
        QCOMPARE(loads, 1);

        // The next load answers code 500 with a message; the page must show it and keep its rows.
        server().setFault(addressBookPath,
                          {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("服务繁忙")}}, 1);
        page->menu()->organizations()->pullToRefresh();
        // Shown messages are recorded as toast: followed by the text.
        QTRY_VERIFY_WITH_TIMEOUT(fixture_.feedback().shown.contains(QStringLiteral("toast:服务繁忙")), answerTimeoutMs);
        QCOMPARE(page->menu()->organizations()->listView()->model()->rowCount(), organizations);
        QVERIFY(page->menu()->isVisible());
    }

    // The notices that concern memberships reload what the page shows, and only while it is shown.
    void noticesReloadWhatIsShown() {
        signIn(linMobile);
        AddressBookNotices notices;
        AddressBookPage *page = openAddressBook(nullptr, {}, &notices);
        QVERIFY(loaded(page));
        page->tapEntry(AddressBookSelection::applyHistory);
        auto *history = qobject_cast<JoinCompanyReviewListPage *>(page->currentPanel());
        QVERIFY(history);
        // Waits for the history's first load, so the isLoading checks below reflect only the
        // notices.
        QTRY_VERIFY_WITH_TIMEOUT(!history->model()->isLoading(), answerTimeoutMs);

        // A filed application reloads the address book but not the history; isLoading is read
        // right after the emit, before any answer.
        Q_EMIT notices.applicationFiled();
        QVERIFY(page->model()->isLoading());
        QVERIFY(!history->model()->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading(), answerTimeoutMs);

        // A decided membership reloads both the book and the history.
        Q_EMIT notices.membershipDecided();
        QVERIFY(page->model()->isLoading());
        QVERIFY(history->model()->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading() && !history->model()->isLoading(), answerTimeoutMs);

        fixture_.window().stack->push(new QWidget(), PageStack::Transition::none);  // the book is covered
        // Waits until the page is hidden; notices emitted after that must start no load.
        QTRY_VERIFY(!page->isVisible());
        Q_EMIT notices.membershipDecided();
        Q_EMIT notices.applicationFiled();
        QVERIFY(!page->model()->isLoading());
        QVERIFY(!history->model()->isLoading());
    }

    // Members of each organization in as many columns as whole 270-wide units fit; a member opens
    // "成员主页".
    void memberSearchColumns_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columns");
        // Whole 270-wide units: 400 fits one, 700 fits two (540), 1200 fits four (1080).
        QTest::newRow("narrow") << 400 << 1;
        QTest::newRow("two") << 700 << 2;
        QTest::newRow("four") << 1200 << 4;
    }
    void memberSearchColumns() {
        QFETCH(int, windowWidth);
        QFETCH(int, columns);
        signIn(linMobile);
        // The search page comes from the route registered by TestWindow, the way pages open it by
        // name.
        auto *page =
            qobject_cast<AddressListSearchPage *>(AppRouter::generateRoute(QStringLiteral("addressListSelect")).page);
        QVERIFY(page);
        fixture_.window().stack->push(page, PageStack::Transition::none);
        QVERIFY(page->findChild<ViewStateView *>());  // nothing searched yet
        page->search();
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading() && !page->grids().isEmpty(), answerTimeoutMs);
        // A search with nothing typed sends searchName as JSON null.
        QCOMPARE(server()
                     .lastRequest(addressBookPath)
                     ->value(QStringLiteral("body"))
                     .toObject()
                     .value(QStringLiteral("searchName")),
                 QJsonValue(QJsonValue::Null));
        // Window and stack are resized together, as TestWindow does, so the grid's width follows
        // the window.
        fixture_.window().window->resize(windowWidth, 800);
        fixture_.window().stack->resize(windowWidth, 800);
        AddressListMemberGrid *grid = page->grids().first();
        QTRY_COMPARE(grid->columnCount(), columns);
        const int members = grid->model()->rowCount();
        // Height is the number of rows times tileHeight plus 20; for example 5 members in 2
        // columns give (5 + 1) / 2 = 3 rows.
        QTRY_COMPARE(grid->height(), (members + columns - 1) / columns * (AddressListMemberGrid::tileHeight + 20));

        auto *tile = grid->findChild<AddressListMemberTile *>();
        QVERIFY(tile);
        QTRY_VERIFY(tile->isVisible());
        QTRY_COMPARE(tile->size(), grid->gridSize());  // each tile fills its cell
        // Clicking a tile opens the member page in a side window.
        tile->click();
        auto *window = fixture_.window().window->findChild<RightWindow *>();
        QVERIFY(window);
        QVERIFY(window->findChild<MemberInfoPage *>());
    }

    // A role granted from the search's member page shows in the results: the search runs again.
    void memberSearchFollowsARoleChange() {
        signIn(linMobile);
        auto *page =
            qobject_cast<AddressListSearchPage *>(AppRouter::generateRoute(QStringLiteral("addressListSelect")).page);
        QVERIFY(page);
        fixture_.window().stack->push(page, PageStack::Transition::none);
        page->search();
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading() && !page->grids().isEmpty(), answerTimeoutMs);
        AddressListMemberTile *wang = nullptr;
        // Finds Wang's tile by its accessible name, which contains the member's name.
        for (AddressListMemberTile *tile : page->findChildren<AddressListMemberTile *>()) {
            if (tile->accessibleName().contains(wangName)) {
                wang = tile;
                break;
            }
        }
        QVERIFY(wang);
        wang->click();
        auto *member = fixture_.window().window->findChild<MemberInfoPage *>();
        QVERIFY(member);
        // The member page's roleButton grants the role; the search is then expected to run again.
        auto *grant = member->findChild<QPushButton *>(QStringLiteral("roleButton"));
        QVERIFY(grant);
        // Cleared so the wait below sees only the search that the grant triggers.
        server().clearRecords();
        grant->click();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), addressBookPath));
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading(), answerTimeoutMs);
        // Reads Wang's role within the committee's entry only; empty when Wang is not listed
        // there.
        const auto roleOfWang = [page] {
            for (const AddressListItem &item : page->model()->list) {
                if (item.companyId != committeeId) {
                    continue;
                }
                for (const Emp &emp : item.empList) {
                    if (emp.id == wangId) {
                        return emp.role;
                    }
                }
            }
            return QString();
        };
        QCOMPARE(roleOfWang(), administrator);
    }

    // The newcomer applies, an administrator approves, and without a restart the notice brings the
    // organization into the address book (which stays on "加入机构") and the case area works for it.
    void newcomerSeesHerOrganizationWithoutRestart() {
        signIn(chenMobile);
        // The frame gets its own company model, so the test can watch its selection.
        auto companies =
            std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
        auto *frame =
            new TabPage({std::make_shared<UserModel>(UserService::instance()), companies,
                         std::make_shared<JPushModel>(MessageService::instance()), &MessageService::instance()});
        fixture_.window().stack->push(frame, PageStack::Transition::none);
        // Waits until the client has subscribed on the socket before anything that should produce
        // a notice happens.
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));
        frame->changeSelectPage(2);
        // Area 2 holds the address book; the page is the top of that area's stack.
        auto *book = qobject_cast<AddressBookPage *>(frame->tabStack(2)->top());
        QVERIFY(book);
        QVERIFY(loaded(book));
        QCOMPARE(book->selectedIndex(), std::optional(AddressBookSelection::joinCompany));
        // The newcomer has no organization selected yet.
        QVERIFY(!companies->selectedCompany());

        // Applies through the app's service, then finds the committee application with
        // approveStatus 0 on the devserver's listing and takes its joinId.
        TestAwait::waitFor(AddressService::instance().applyJoinCompany(committeeId));
        QString applicationId;
        for (const QJsonValue &entry :
             server().call("GET", QStringLiteral("/dev/applications?mobile=") + chenMobile).toArray()) {
            const QJsonObject application = entry.toObject();
            if (application.value(QStringLiteral("companyId")).toString() == committeeId &&
                application.value(QStringLiteral("approveStatus")).toString() == QStringLiteral("0")) {
                applicationId = application.value(QStringLiteral("joinId")).toString();
            }
        }
        QVERIFY(!applicationId.isEmpty());
        // Cleared so later waits see only requests made after the approval.
        server().clearRecords();
        // Signs in Lin on the devserver to get a token for the direct approval call.
        const QJsonObject administrator = server().signIn(linMobile);
        // Approves through the endpoint directly, with approveStatus=1 and an empty remark.
        const DevServerProcess::Reply approved = server().send(
            "POST",
            QUrl(fixture_.devServer().baseUrl() + approvePath + QStringLiteral("?id=") + applicationId +
                 QStringLiteral("&approveStatus=1&approveRemark=")),
            {}, {{"Authorization", administrator.value(QStringLiteral("accessToken")).toString().toUtf8()}});
        QCOMPARE(approved.envelope().value(QStringLiteral("code")).toInt(), 200);

        // The approval's notice reloads the book with no user action: one row, the committee,
        // appears while the selection stays on 加入机构.
        QTRY_COMPARE_WITH_TIMEOUT(book->menu()->organizations()->listView()->model()->rowCount(), 1, answerTimeoutMs);
        QCOMPARE(book->model()->list.first().company.id, committeeId);
        QCOMPARE(book->selectedIndex(), std::optional(AddressBookSelection::joinCompany));

        // The frame's company model picks the committee up as well.
        QTRY_VERIFY_WITH_TIMEOUT(companies->selectedCompany() && companies->selectedCompany()->id == committeeId,
                                 answerTimeoutMs);
        // Area 1 holds the case page; its list request must carry the committee's id.
        frame->changeSelectPage(1);
        auto *cases = qobject_cast<CasePage *>(frame->tabStack(1)->top());
        QVERIFY(cases);
        QTRY_VERIFY(cases->tabs()->isVisible());
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), caseListPath));
        // The body is serialized to text, so the id is found wherever it sits.
        QTRY_VERIFY_WITH_TIMEOUT(
            QJsonDocument(server().lastRequest(caseListPath)->value(QStringLiteral("body")).toObject())
                .toJson()
                .contains(committeeId.toUtf8()),
            answerTimeoutMs);
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestAddressBook)
#include "tst_address_book.moc"
