/*
 * Tests the case review list page against a devserver, through the window fixture. Each test opens
 * the page on its own or inside the case area and may set faults on the count or list endpoint. It
 * then drives the UI and checks both the requests the server recorded and what the toolbar, model
 * and grid show. The helpers share the fixture and the searchText_ field, which the page reads and
 * clears through the two lambdas it is built with. allAnswered only waits until the client has
 * nothing in flight. settled also waits for the model to go idle and for the grid to scroll or its
 * footer to leave idle.
 */
#include "net/api/api_client.h"
#include "net/service/case_service.h"
#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/recording_feedback.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/common_search_view.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/pages/case/case_review_list_page.h"
#include "ui/pages/case/case_routes.h"
#include "view_model/case/case_review_list_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {

// The list endpoint is the key for faults, for waits and for filtering the recorded requests in
// lastSearch and searchOfPage.
const QString listPath = QStringLiteral("/order-service/personMediate/review/findPage");
// The count endpoint, which feeds the toolbar's item texts.
const QString countPath = QStringLiteral("/order-service/personMediate/findReviewCondition");
// Every wait in this file gives up after this many milliseconds; QTRY and qWaitFor then report a
// failure instead of hanging.
constexpr int answerTimeoutMs = 15000;

// The name depends only on the id: the committee id gets one name and any other id gets the other.
// The role defaults to "-1".
Company company(const QString &id, const QString &role = QStringLiteral("-1")) {
    Company organization;
    organization.id = id;
    organization.companyName =
        id == DemoPeople::committeeId ? QStringLiteral("西湖调委会") : QStringLiteral("澄岚律所");
    organization.role = role;
    return organization;
}

// The loader yields no companies, so the model holds only what is set here. With a selection, it
// lists the selected company plus the law firm with role "0" and makes the selected one current.
// With nullopt nothing is selected, which withoutAnOrganizationNothingIsSent relies on.
std::shared_ptr<CompanySelectModel> companiesWith(const std::optional<Company> &selected) {
    auto companies = std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
    if (selected) {
        companies->setSelectedCompanies({*selected, company(DemoPeople::lawFirmId, QStringLiteral("0"))}, false);
        companies->upSelectedCompany(*selected, false);
    }
    return companies;
}

// A fault that answers the count request with these counts as the envelope's data.
QJsonObject countsAnswer(const QByteArray &data) {
    // The data bytes are spliced in as raw text, so they must be JSON themselves. For example,
    // {"0":5} gives an envelope with code 200 whose data is {"0":5}. Malformed data such as a text
    // count is passed through unchanged.
    return QJsonObject{
        {QStringLiteral("rawBody"), QString::fromUtf8(R"({"code":200,"msg":"操作成功","data":)" + data + '}')}};
}

}  // namespace

// Each private slot is one QtTest case, run between init and cleanup; every page is created as a
// child of the fixture window.
class TestCaseReviewList : public QObject {
    Q_OBJECT

    DevServerProcess &server() { return fixture_.server(); }

    // The search example of the last list request the devserver received.
    QJsonObject lastSearch() {
        // With no recorded list request this yields an empty object, so a later comparison fails
        // on missing keys instead of crashing.
        return server().lastRequest(listPath).value_or(QJsonObject()).value(QStringLiteral("body")).toObject();
    }

    // The body of the latest list request for this page number (the view may ask for further
    // pages by itself while the cards do not fill it).
    QJsonObject searchOfPage(int pageNumber) {
        const QJsonArray requests = server().requests();
        // Walks from the newest request backwards, so if page 1 was asked for twice (first load,
        // then reload) the reload's body is returned.
        for (qsizetype i = requests.size() - 1; i >= 0; --i) {
            const QJsonObject request = requests.at(i).toObject();
            const QJsonObject body = request.value(QStringLiteral("body")).toObject();
            if (request.value(QStringLiteral("path")).toString() == listPath &&
                body.value(QStringLiteral("pageNumber")).toInt() == pageNumber) {
                return body;
            }
        }
        // Empty when the server saw no list request for that page; aTallWindowPagesOnByItself
        // checks for exactly this.
        return QJsonObject();
    }

    // Every answer is in and the cards fill the grid, or there are no more.
    static bool settled(CaseReviewListPage *page) {
        // A grid that cards do not fill keeps asking for pages, so waiting for a scroll range or a
        // non-idle footer means automatic paging has stopped. qWaitFor returns false on timeout,
        // and callers wrap it in QVERIFY.
        return QTest::qWaitFor(
            [page] {
                const auto footer = page->model()->refreshController()->footer();
                return ApiClient::instance().requestsInFlight() == 0 && !page->model()->isLoading() &&
                       (page->grid()->verticalScrollBar()->maximum() > 0 || footer != RefreshController::Footer::idle);
            },
            answerTimeoutMs);
    }

    // Every answer the client awaits has arrived and has been handled.
    static bool allAnswered() {
        // Unlike settled, this ignores the model and the grid. Callers first wait for the request
        // so that something has actually been sent.
        return QTest::qWaitFor([] { return ApiClient::instance().requestsInFlight() == 0; }, answerTimeoutMs);
    }

    CaseReviewListPage *openList(const std::shared_ptr<CompanySelectModel> &companies, int width = 1100,
                                 int height = 700) {
        // The page reads searchText_ through the first lambda and empties it through the second. A
        // test can therefore put text in the "box" just by assigning searchText_, as the card test
        // does.
        auto *page = new CaseReviewListPage([this] { return searchText_; }, [this] { searchText_.clear(); }, companies,
                                            MediateService::instance(), fixture_.window().window.get());
        page->resize(width, height);
        page->show();
        return page;
    }

    // The case area of the committee on its last tab.
    CasePage *openCaseArea(TabModel *tabs = nullptr, std::shared_ptr<CompanySelectModel> companies =
                                                         companiesWith(company(DemoPeople::committeeId))) {
        // tabs may be null; by default the committee is the selected organization.
        auto *cases = new CasePage(std::move(companies), tabs, CaseRoutes::services(),
                                   fixture_.window().window.get());
        cases->resize(fixture_.window().window->size());
        cases->show();
        // The tests treat tab 4 as the review list: searchTextRules returns to it to trigger a
        // reload.
        cases->setCurrentTab(4);
        return cases;
    }

    static void submitSearch(CasePage *cases, const QString &text) {
        QLineEdit *field = cases->searchView()->field();
        field->setText(text);
        // Only Return submits. Setting the text alone sends nothing, which
        // eachItemFiltersByItsState relies on when it types without submitting.
        QTest::keyClick(field, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        fixture_.init();
        searchText_.clear();
    }

    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // The rows trace the count rules. 120+3=123 shows the total as 99+ and state 0 as 99+.
    // 99+1=100 shows the total as 99+ but keeps 99 for state 0. Key "7" gets no item and is left
    // out of the total (4+2=6). No counts leave only the first item at 0, and items follow the key
    // order of the answer.
    void toolbarCounts_data() {
        QTest::addColumn<QByteArray>("counts");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("100 and more as 99+")
            << QByteArray(R"({"0":120,"1":3})")
            << QStringList{QStringLiteral("全部(99+)"), QStringLiteral("审核中(99+)"), QStringLiteral("审核通过(3)")};
        QTest::newRow("a sum of 100") << QByteArray(R"({"0":99,"2":1})")
                                      << QStringList{QStringLiteral("全部(99+)"), QStringLiteral("审核中(99)"),
                                                     QStringLiteral("审核不通过(1)")};
        QTest::newRow("an unknown state adds nothing")
            << QByteArray(R"({"0":4,"7":50,"3":2})")
            << QStringList{QStringLiteral("全部(6)"), QStringLiteral("审核中(4)"), QStringLiteral("已取消(2)")};
        QTest::newRow("no counts") << QByteArray("{}") << QStringList{QStringLiteral("全部(0)")};
        QTest::newRow("in the order delivered")
            << QByteArray(R"({"3":2, "0":4})")
            << QStringList{QStringLiteral("全部(6)"), QStringLiteral("已取消(2)"), QStringLiteral("审核中(4)")};
    }

    void toolbarCounts() {
        QFETCH(QByteArray, counts);
        QFETCH(QStringList, items);
        server().setFault(countPath, countsAnswer(counts));
        CaseReviewListPage *page = openList(companiesWith(company(DemoPeople::committeeId)));
        // The toolbar is compared only after the count answer has been handled, and the first item
        // must still be the selected one.
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), countPath));
        QVERIFY(allAnswered());
        QCOMPARE(page->toolbar()->itemTexts(), items);
        QCOMPARE(page->toolbar()->selectedIndex(), 0);
    }

    void countsThatCannotBeReadKeepThePreviousOnes_data() {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("broken body") << QJsonObject{{QStringLiteral("body"), QStringLiteral("malformed")}};
        QTest::newRow("error envelope") << QJsonObject{{QStringLiteral("code"), 500},
                                                       {QStringLiteral("msg"), QStringLiteral("出错")}};
        QTest::newRow("count as text") << countsAnswer(R"({"0":"很多","1":3})");
        QTest::newRow("count with decimals") << countsAnswer(R"({"0":2.5,"1":3})");
    }

    // The rows are a body that is not JSON, an error envelope with code 500, a count given as
    // text, and a count with decimals; each must leave the toolbar as it was.
    void countsThatCannotBeReadKeepThePreviousOnes() {
        QFETCH(QJsonObject, fault);
        server().setFault(countPath, countsAnswer(R"({"0":5,"1":7})"), 1);
        CaseReviewListPage *page = openList(companiesWith(company(DemoPeople::committeeId)));
        // The first load's counts 5 and 7 give a total of 12, which is the baseline every bad
        // answer must leave in place.
        const QStringList before{QStringLiteral("全部(12)"), QStringLiteral("审核中(5)"),
                                 QStringLiteral("审核通过(7)")};
        QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemTexts(), before, answerTimeoutMs);
        server().setFault(countPath, fault, 1);
        // Records are cleared so that the wait below sees only the reload's requests.
        server().clearRecords();
        page->reloadWithSearchText();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), countPath));
        QVERIFY(allAnswered());
        QVERIFY(!page->model()->isError());  // only the count request failed
        QCOMPARE(page->toolbar()->itemTexts(), before);
    }

    // Each item asks for its state (none for "全部"), from page 1, and empties the search box.
    void eachItemFiltersByItsState_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QJsonValue>("reviewStatus");
        QTest::newRow("全部") << 0 << QJsonValue(QJsonValue::Null);
        QTest::newRow("审核中") << 1 << QJsonValue(QStringLiteral("0"));
        QTest::newRow("审核通过") << 2 << QJsonValue(QStringLiteral("1"));
        QTest::newRow("审核不通过") << 3 << QJsonValue(QStringLiteral("2"));
        QTest::newRow("已取消") << 4 << QJsonValue(QStringLiteral("3"));
    }

    void eachItemFiltersByItsState() {
        QFETCH(int, item);
        QFETCH(QJsonValue, reviewStatus);
        // Counts for states 0 to 3 make the toolbar show all five items, which the wait below
        // needs before item 4 can be clicked.
        server().setFault(countPath, countsAnswer(R"({"0":1,"1":2,"2":3,"3":4})"));
        CasePage *cases = openCaseArea();
        CaseReviewListPage *page = cases->reviewListPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemTexts().size(), 5, answerTimeoutMs);
        QVERIFY(settled(page));
        // Text is typed but not submitted; the click must still send an empty debtorName and clear
        // the box.
        cases->searchView()->field()->setText(QStringLiteral("王"));
        server().clearRecords();
        QTest::mouseClick(page->toolbar()->item(item), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        // Uses searchOfPage(1) rather than lastSearch, since the view may already have asked for
        // page 2 by itself.
        const QJsonObject body = searchOfPage(1);
        QCOMPARE(body[QStringLiteral("pageNumber")].toInt(), 1);
        const QJsonObject search = body[QStringLiteral("searchExample")].toObject();
        QCOMPARE(search[QStringLiteral("reviewStatus")], reviewStatus);
        QCOMPARE(search[QStringLiteral("debtorName")].toString(), QString());
        QCOMPARE(search[QStringLiteral("lawyerCoId")].toString(), DemoPeople::committeeId);
        QCOMPARE(cases->searchText(), QString());
        QCOMPARE(page->toolbar()->selectedIndex(), item);
        QVERIFY(allAnswered());
    }

    // A submitted text searches page 1; the next page goes without it; another tab empties the box.
    void searchTextRules() {
        CasePage *cases = openCaseArea();
        CaseReviewListPage *page = cases->reviewListPage();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(settled(page));
        QVERIFY(cases->searchView()->isVisible());

        server().clearRecords();
        submitSearch(cases, QStringLiteral("王"));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QCOMPARE(searchOfPage(1)[QStringLiteral("searchExample")][QStringLiteral("debtorName")].toString(),
                 QStringLiteral("王"));
        QVERIFY(settled(page));

        server().clearRecords();
        // The next page number is taken before loadMore, which advances currentPageNum.
        const int nextPage = page->model()->currentPageNum + 1;
        TestAwait::waitFor(page->model()->loadMore());
        QCOMPARE(lastSearch()[QStringLiteral("pageNumber")].toInt(), nextPage);
        // Pages after the first send no debtorName even though the typed text stays in the box.
        QCOMPARE(lastSearch()[QStringLiteral("searchExample")][QStringLiteral("debtorName")].toString(), QString());
        QCOMPARE(cases->searchText(), QStringLiteral("王"));  // the box keeps what was typed

        // Switching to tab 1 hides the search view and empties its text. Returning to tab 4 then
        // reloads without any name.
        cases->setCurrentTab(1);
        QVERIFY(!cases->searchView()->isVisible());
        QCOMPARE(cases->searchText(), QString());
        server().clearRecords();
        cases->setCurrentTab(4);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QCOMPARE(lastSearch()[QStringLiteral("searchExample")][QStringLiteral("debtorName")].toString(), QString());
        QVERIFY(allAnswered());
    }

    void withoutAnOrganizationNothingIsSent() {
        // With nothing selected the model ends up empty, a reload stays empty, the server records
        // no request at all, and the toolbar shows only the zero total.
        CaseReviewListPage *page = openList(companiesWith(std::nullopt));
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->isEmpty(), answerTimeoutMs);
        page->reloadWithSearchText();
        QVERIFY(page->model()->isEmpty());
        QVERIFY(allAnswered());
        QCOMPARE(server().requests().size(), 0);
        QCOMPARE(page->toolbar()->itemTexts(), QStringList{QStringLiteral("全部(0)")});
    }

    // The committee's answers come late, after the firm's: neither its list nor its counts may
    // replace the firm's.
    void aLateAnswerForThePreviousOrganizationIsDropped() {
        auto companies = companiesWith(company(DemoPeople::committeeId));
        CaseReviewListPage *page = openList(companies);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(allAnswered());

        // The committee's count and list answers are each delayed by 1500 ms, so they arrive after
        // the firm's answers.
        QJsonObject lateCounts = countsAnswer(R"({"0":77})");
        lateCounts.insert(QStringLiteral("delayMs"), 1500);
        server().setFault(countPath, lateCounts, 1);
        server().setFault(listPath, QJsonObject{{QStringLiteral("delayMs"), 1500}}, 1);
        server().clearRecords();
        page->reloadWithSearchText();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), countPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));

        // The firm's counts {"1":2} give the total 2 and one state item, which is easy to tell
        // apart from the committee's late 77.
        server().setFault(countPath, countsAnswer(R"({"1":2})"), 1);
        companies->upSelectedCompany(company(DemoPeople::lawFirmId, QStringLiteral("0")));
        const QStringList firmCounts{QStringLiteral("全部(2)"), QStringLiteral("审核通过(2)")};
        QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemTexts(), firmCounts, answerTimeoutMs);
        // This wait lets the delayed committee answers arrive and be handled, so the comparisons
        // below show they were dropped rather than merely pending.
        QVERIFY(allAnswered());
        QCOMPARE(page->toolbar()->itemTexts(), firmCounts);
        // The expected firm list is fetched directly from the service for page 1, with no state
        // and an empty name, and the two lists are compared id by id.
        const QList<CaseReviewItemData> firmList =
            TestAwait::waitFor(MediateService::instance().getExternalMediationReviewList(
                1, CaseReviewSearch{DemoPeople::lawFirmId, std::nullopt, QString()}));
        QCOMPARE(page->model()->list.size(), firmList.size());
        for (int row = 0; row < firmList.size(); ++row) {
            QCOMPARE(page->model()->list[row].id, firmList[row].id);
        }
    }

    // Switching to an organization whose counts cannot be had: the previous organization's counts
    // must not stay on the toolbar.
    void countsOfThePreviousOrganizationGoWithIt() {
        server().setFault(countPath, countsAnswer(R"({"0":5,"1":7})"), 1);
        auto companies = companiesWith(company(DemoPeople::committeeId));
        CaseReviewListPage *page = openList(companies);
        QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemTexts().size(), 3, answerTimeoutMs);
        QVERIFY(allAnswered());
        server().setFault(countPath,
                          QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("出错")}});
        // The toolbar must fall back to the zero total at once on the switch. It must stay there
        // after the count request fails with code 500.
        companies->upSelectedCompany(company(DemoPeople::lawFirmId, DemoPeople::administrator));
        QCOMPARE(page->toolbar()->itemTexts(), QStringList{QStringLiteral("全部(0)")});  // at once
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), countPath));
        QVERIFY(allAnswered());
        QCOMPARE(page->toolbar()->itemTexts(), QStringList{QStringLiteral("全部(0)")});
    }

    // The organization model notifies without changing anything (its list reloaded the same): the
    // list still loads page 1 again, as it does for every notification.
    void everyOrganizationNotificationReloads() {
        auto companies = companiesWith(company(DemoPeople::committeeId));
        openList(companies);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(allAnswered());
        server().clearRecords();
        // Nothing changed, yet the notification alone must trigger another list request.
        companies->notifyListeners();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(allAnswered());
    }

    // Leaving the case area and coming back shows the current tab's list afresh.
    void comingBackToTheAreaReloadsTheShownList() {
        TabModel tabs;
        CasePage *cases = openCaseArea(&tabs);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(allAnswered());
        // Leaving for the message tab and returning to the cases tab must send a fresh list
        // request for the shown list.
        tabs.changeSelectPage(rootTabIndex(RootTab::message));
        server().clearRecords();
        tabs.changeSelectPage(rootTabIndex(RootTab::cases));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(allAnswered());
        // The page is deleted here, while the stack-allocated tabs it was given are still alive.
        delete cases;
    }

    // Twenty cards fill no scroll range in a tall window: the next pages come without a scroll.
    void aTallWindowPagesOnByItself() {
        // At 1900 by 1400, one page of twenty cards gives no scroll range. settled then waits
        // until the page has fetched more by itself.
        CaseReviewListPage *page = openList(companiesWith(company(DemoPeople::committeeId)), 1900, 1400);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QVERIFY(settled(page));
        QVERIFY(page->model()->list.size() > 20);  // the seed has more updates than one page
        QVERIFY(!searchOfPage(2).isEmpty());
    }

    void aCardOpensItsReviewAndClosingReloads() {
        CaseReviewListPage *page = openList(companiesWith(company(DemoPeople::committeeId)));
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        QVERIFY(allAnswered());
        CardGridView *grid = page->grid();
        // Clicks the centre of the first cell, in viewport coordinates, to open its review.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        auto *detail = fixture_.window().window->findChild<CaseReviewDetailPage *>();
        QVERIFY(detail);
        // The detail page must show the review whose id the first card holds.
        QCOMPARE(detail->reviewId(), *page->model()->list[0].id);
        bool titled = false;
        // The title label only has to be visible somewhere in the window.
        for (const QLabel *label : fixture_.window().window->findChildren<QLabel *>()) {
            titled = titled || (label->text() == QStringLiteral("审核详情") && label->isVisible());
        }
        QVERIFY(titled);
        QVERIFY(allAnswered());

        // Text is put in the box before closing, yet the reload on close must start from page 1
        // without a name.
        searchText_ = QStringLiteral("王");
        server().clearRecords();
        auto *close = fixture_.window().window->findChild<QToolButton *>(QStringLiteral("rightWindowClose"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Checked right after the click: the model is not left busy while the reload is in
        // progress.
        QVERIFY(!page->model()->isBusy());
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QCOMPARE(lastSearch()[QStringLiteral("pageNumber")].toInt(), 1);
        QCOMPARE(lastSearch()[QStringLiteral("searchExample")][QStringLiteral("debtorName")].toString(), QString());
        QVERIFY(allAnswered());
        // The detail page may be removed later than the click, hence the retrying check.
        QTRY_VERIFY(!fixture_.window().window->findChild<CaseReviewDetailPage *>());

        // A card without a review id opens nothing.
        page->model()->list[0].id.reset();
        page->openReview(0);
        QVERIFY(!fixture_.window().window->findChild<CaseReviewDetailPage *>());
    }

    // As many columns as whole card widths fit in the grid, at least one.
    void cardsFillWholeColumns_data() {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 260 << 1;
        QTest::newRow("two") << 640 << 2;
        QTest::newRow("four") << 1180 << 4;
    }

    void cardsFillWholeColumns() {
        QFETCH(int, pageWidth);
        QFETCH(int, columns);
        CaseReviewListPage *page = openList(companiesWith(company(DemoPeople::committeeId)), pageWidth);
        // More items than columns are needed so that cell index columns exists; it is the first
        // cell of the second row.
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->list.size() > columns, answerTimeoutMs);
        QVERIFY(allAnswered());
        CardGridView *grid = page->grid();
        QTRY_COMPARE(grid->columnCount(), columns);
        QSet<int> lefts;
        // The cells 0 to columns-1 of the first row must have distinct left edges, and cell
        // columns wraps under cell 0, so there are exactly columns distinct lefts. The width check
        // is waived for one column, where a narrow page may shrink the cell below the unit size.
        for (int row = 0; row <= columns; ++row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 0));
            QVERIFY(cell.width() >= grid->unitSize().width() || columns == 1);
            lefts.insert(cell.left());
        }
        QCOMPARE(lefts.size(), columns);
        QCOMPARE(grid->visualRect(grid->model()->index(columns, 0)).left(),
                 grid->visualRect(grid->model()->index(0, 0)).left());
    }

private:
    // openCaseArea sizes the case page to this 1300 by 800 window.
    WindowFixture fixture_{QSize(1300, 800)};
    // The search text that the list page reads and clears through its lambdas; init empties it
    // before each test.
    QString searchText_;
};

// Generates main, which runs every private slot as a test case.
QTEST_MAIN(TestCaseReviewList)
#include "tst_case_review_list.moc"
