/*
 * Qt Test suite that drives the external mediation case list against a development server fixture:
 * the list model's requests and selection rules, the list page's batch bar, row actions, take,
 * give-back, hand-on and filter flows, column widths, keyboard use and what assistive technology
 * reads. Before each test the fixture is reset and signs in, and after each test its cleanup must
 * pass. Tests observe outcomes in two ways: the requests the server fixture records (method, path
 * and JSON body) and the messages a RecordingFeedback collects as "kind:text" strings such as
 * "success:接单成功" or "dismiss". Data-driven slots take their rows from the matching "_data" slot
 * through QFETCH.
 */
#include "manager/event_bus.h"
#include "manager/storage_manager.h"
#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/select_organization.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/center_alert.h"
#include "ui/pages/case/case_filter_dialog.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/case/case_table_model.h"
#include "ui/pages/case/case_table_view.h"
#include "ui/pages/case/distribute_case_page.h"
#include "ui/pages/case/external_mediate_list_page.h"
#include "ui/pages/case/external_mediation_detail_page.h"
#include "view_model/case/external_mediation_info_model.h"
#include "view_model/case/external_mediation_list_model.h"
#include "view_model/organization/company_select_model.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Registers the enums with the meta-type system so they can sit in QVariant, which QFETCH columns
// and the QSignalSpy arguments read back with value<CaseRowAction>() need.
Q_DECLARE_METATYPE(CaseStatus)
Q_DECLARE_METATYPE(CaseRowAction)

namespace {

// Path of the list request for the in-mediation group; the data rows, the hand-on test and the
// filter test wait for a POST to it.
const QString listPath = QStringLiteral("/order-service/personMediate/findPageApp");
// Path the reclaimed group posts to instead of listPath.
const QString reclaimedPath = QStringLiteral("/order-service/personMediate/pagedQueryRecycledApp");
// Upper bound for every QTRY wait on a server answer, 15 seconds.
constexpr int answerTimeoutMs = 15000;

// Builds the organization the tests act for; the role strings follow the bar-button data rows:
// "-1" super administrator, "0" administrator, "1" staff.
Company company(const QString &id, const QString &role) {
    Company organization;
    organization.id = id;
    organization.companyName = QStringLiteral("西湖调委会");
    organization.role = role;
    return organization;
}

// The lambda captures the organization by value and hands it back on each call; passing
// std::nullopt gives a model with no organization, which the test below shows sends no request.
std::shared_ptr<ExternalMediationListModel> listModel(CaseStatus status, std::optional<Company> selected) {
    return std::make_shared<ExternalMediationListModel>(
        status, [selected] { return selected; }, MediateService::instance());
}

// The model's fetch coroutine returns no companies, so the selected organization comes only from
// the two setters that follow.
std::shared_ptr<CompanySelectModel> companiesWith(const Company &selected) {
    auto companies = std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
    companies->setSelectedCompanies({selected}, false);
    companies->upSelectedCompany(selected, false);
    return companies;
}

// The first page of a group of the committee in its table, in a shown window.
struct ShownTable {
    // Created first so that rows, which is built from it, sees a valid list model.
    std::shared_ptr<ExternalMediationListModel> cases;
    // Declared before window so it outlives the view parented to window: members are destroyed in
    // reverse order, window first.
    CaseTableModel rows;
    QWidget window;
    // Owned by window through its Qt parent and deleted with it; never delete it directly.
    CaseTableView *table;

    // Waits for the first page before sizing and showing, so the table lays out with rows already
    // loaded.
    explicit ShownTable(CaseStatus status)
        : cases(listModel(status, company(DemoPeople::committeeId, QStringLiteral("-1")))), rows(cases),
          table(new CaseTableView(&rows, &window)) {
        TestAwait::waitFor(cases->initData());
        window.resize(1100, 600);
        table->resize(window.size());
        window.show();
    }
};

}  // namespace

// Each slot builds its own models and widgets; only fixture_ is shared between slots, and init and
// cleanup reset it around every test.
class TestCaseList : public QObject {
    Q_OBJECT
    // A list of the committee, as its super administrator, in a shown window.
    static ExternalMediateListPage *showList(QWidget &window, CaseStatus status, std::function<void()> goToNextTab = {}) {
        // The page is parented to window and dies with it; goToNextTab is the callback the page
        // calls after a successful take, which the take tests count.
        auto *page = new ExternalMediateListPage(status, std::move(goToNextTab),
                                                 companiesWith(company(DemoPeople::committeeId, QStringLiteral("-1"))),
                                                 CaseRoutes::services(), &window);
        window.resize(1300, 800);
        page->resize(window.size());
        window.show();
        return page;
    }

private Q_SLOTS:
    // Starts the development server once for the whole suite; every slot fails if it cannot start.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        // Signs in before each test so every request carries a session.
        fixture_.signIn();
    }
    // Checked after each test so a fault in the fixture fails the test that caused it.
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Each row gives the group, the path it must post to and the keys its searchExample must hold.
    // For the in-mediation row the condition's address "浙江省-杭州市-西湖区" is expected as areaNameStr
    // "西湖区", its last dash-separated part.
    void eachGroupAsksForItsCases_data() {
        QTest::addColumn<CaseStatus>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("search");
        // Keys expected in both groups: the organization id, the debtor name and the role.
        const QJsonObject common{{QStringLiteral("lawyerCoId"), DemoPeople::committeeId},
                                 {QStringLiteral("debtorNameStr"), QStringLiteral("张")},
                                 {QStringLiteral("role"), QStringLiteral("-1")}};
        QJsonObject doing = common;
        doing.insert(QStringLiteral("status"), QStringLiteral("1"));
        doing.insert(QStringLiteral("applierNameStr"), QStringLiteral("林"));
        doing.insert(QStringLiteral("areaNameStr"), QStringLiteral("西湖区"));
        QTest::newRow("in mediation: the county of the address") << CaseStatus::doing << listPath << doing;
        QTest::newRow("reclaimed: only the debtor name") << CaseStatus::reclaimed << reclaimedPath << common;
    }

    // Compares only the keys listed in search, so extra keys in the body pass, except the two
    // checked for the reclaimed group at the end.
    void eachGroupAsksForItsCases() {
        QFETCH(CaseStatus, status);
        QFETCH(QString, path);
        QFETCH(QJsonObject, search);
        auto model = listModel(status, company(DemoPeople::committeeId, QStringLiteral("-1")));
        TestAwait::waitFor(model->refreshByCondition(CaseSearchCondition{
            QStringLiteral("张"), QStringLiteral("林"), QStringLiteral("浙江省-杭州市-西湖区")}));
        // Fails unless a POST to the group's own path arrives; the last recorded request is then
        // taken as that search.
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), path));
        const QJsonObject body = fixture_.server().requests().last()[QStringLiteral("body")].toObject();
        // A search by condition always starts again from page 1 with the service's page size.
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), MediateService::casePageSize);
        const QJsonObject sent = body.value(QStringLiteral("searchExample")).toObject();
        for (auto it = search.begin(); it != search.end(); ++it) {
            QCOMPARE(sent.value(it.key()), it.value());
        }
        // The reclaimed group sends only the debtor name even though the condition also holds an
        // applier and an address.
        if (status == CaseStatus::reclaimed) {
            QVERIFY(!sent.contains(QStringLiteral("applierNameStr")));
            QVERIFY(!sent.contains(QStringLiteral("areaNameStr")));
        }
    }

    void withoutAnOrganizationNothingIsAsked() {
        auto model = listModel(CaseStatus::pending, std::nullopt);
        // initData still completes; the model stays empty and the server records no request at
        // all.
        TestAwait::waitFor(model->initData());
        QVERIFY(model->isEmpty());
        QVERIFY(fixture_.server().requests().isEmpty());
    }

    // Page 1 clears the ticks, page 2 keeps them; select-all then means the rows loaded so far.
    void selectionFollowsThePages() {
        auto model = listModel(CaseStatus::pending, company(DemoPeople::committeeId, QStringLiteral("-1")));
        TestAwait::waitFor(model->initData());
        // The test needs a full first page and a total beyond it, so that loadMore has a second
        // page to fetch.
        QCOMPARE(model->list.size(), MediateService::casePageSize);
        QVERIFY(model->total() > MediateService::casePageSize);
        model->setSelectState(model->list[3], true);
        // Ticking an already ticked row again leaves a single entry in the selection.
        model->setSelectState(model->list[3], true);
        QCOMPARE(model->selection(), QStringList{*model->list[3].caseId});
        model->setAllSelectState(true);
        QVERIFY(model->hasSelectedAll());
        // After the second page arrives, select-all no longer holds because the new rows are
        // unticked, while the first page's ticks stay: selection size equals one page.
        TestAwait::waitFor(model->loadMore());
        QCOMPARE(model->list.size(), 2 * MediateService::casePageSize);
        QVERIFY(!model->hasSelectedAll());
        QCOMPARE(model->selection().size(), MediateService::casePageSize);
        // A refresh reloads page 1 and drops every tick.
        TestAwait::waitFor(model->refresh());
        QVERIFY(!model->hasSelectedCase());
    }

    // A case without "caseId" cannot be ticked alone; select-all ticks it as "", which a batch
    // take skips and a give-back sends.
    void casesWithoutIdsInTheSelection() {
        auto model = listModel(CaseStatus::pending, company(DemoPeople::committeeId, QStringLiteral("-1")));
        TestAwait::waitFor(model->initData());
        // Keeps only the first two rows so select-all covers exactly two cases.
        model->list = model->list.mid(0, 2);
        model->list[1].caseId.reset();
        // Ticking the id-less row alone is ignored, so nothing is selected afterwards.
        model->setSelectState(model->list[1], true);
        QVERIFY(!model->hasSelectedCase());
        model->setAllSelectState(true);
        // Select-all puts an empty string in place of the missing caseId.
        QCOMPARE(model->selection(), QStringList({*model->list[0].caseId, QString()}));
        // Case numbers skip the id-less row, leaving one.
        QCOMPARE(model->selectedCaseNumbers().size(), 1);
        RecordingFeedback feedback;
        // The batch take sends a JSON array with one object per case, keyed by the row's id field
        // rather than its caseId.
        QVERIFY(TestAwait::waitFor(model->caseBatchReceiving()));
        const QJsonArray taken =
            fixture_.server().requests().last()[QStringLiteral("body")].toArray();
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken[0][QStringLiteral("id")].toString(), *model->list[0].id);
    }

    // The model is never initialised; no row is ticked and the info has a caseId but no id.
    void takingACaseWithoutIdsIsRefused() {
        auto model = listModel(CaseStatus::pending, company(DemoPeople::committeeId, QStringLiteral("-1")));
        RecordingFeedback feedback;
        ExternalMediationInfo info;
        info.caseId = QStringLiteral("k1");
        // The single take fails before any request and reports a data error.
        QVERIFY(!TestAwait::waitFor(model->caseReceiving(info)));
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("error:案件数据出错")});
        // With nothing ticked the batch take asks the user to choose cases.
        QVERIFY(!TestAwait::waitFor(model->caseBatchReceiving()));
        QCOMPARE(feedback.shown.last(), QStringLiteral("error:请选择案件"));
        // Giving back with nothing ticked also fails, but adds no message, so two remain.
        QVERIFY(!TestAwait::waitFor(model->giveUpCase()));
        QCOMPARE(feedback.shown.size(), 2);
    }

    // Staff in mediation may only give back, administrators and super administrators may also hand
    // on, and the completed group has no batch buttons at all.
    void barButtonsByGroupAndRole_data() {
        QTest::addColumn<CaseStatus>("status");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("pending") << CaseStatus::pending << QStringLiteral("1") << QStringList{QStringLiteral("批量接单")};
        QTest::newRow("doing, staff") << CaseStatus::doing << QStringLiteral("1") << QStringList{QStringLiteral("批量退单")};
        QTest::newRow("doing, administrator")
            << CaseStatus::doing << QStringLiteral("0") << QStringList{QStringLiteral("批量退单"), QStringLiteral("批量转派")};
        QTest::newRow("doing, super administrator")
            << CaseStatus::doing << QStringLiteral("-1") << QStringList{QStringLiteral("批量退单"), QStringLiteral("批量转派")};
        QTest::newRow("completed") << CaseStatus::completed << QStringLiteral("-1") << QStringList();
    }

    // The page fetches its own first page; the bar stays hidden until something is ticked.
    void barButtonsByGroupAndRole() {
        QFETCH(CaseStatus, status);
        QFETCH(QString, role);
        QFETCH(QStringList, buttons);
        auto companies = companiesWith(company(DemoPeople::committeeId, role));
        ExternalMediateListPage page(status, {}, companies, CaseRoutes::services());
        page.resize(1000, 600);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(!page.model()->list.isEmpty(), answerTimeoutMs);
        QVERIFY(page.bar()->isHidden());
        page.model()->setAllSelectState(true);
        // Select-all shows the bar only when the group has at least one button for this role.
        QCOMPARE(page.bar()->isVisible(), !buttons.isEmpty());
        QStringList shown;
        for (const QString &text : {QStringLiteral("批量接单"), QStringLiteral("批量退单"), QStringLiteral("批量转派")}) {
            // barButton may return null; a button counts as shown only if it exists and would be
            // visible whenever the page is.
            if (page.barButton(text) && page.barButton(text)->isVisibleTo(&page)) {
                shown.append(text);
            }
        }
        QCOMPARE(shown, buttons);
        // Only the pending and in-mediation groups have a select-box column.
        QCOMPARE(page.table()->caseModel()->hasSelectColumn(), status == CaseStatus::pending || status == CaseStatus::doing);
        QVERIFY(page.totalLabel()->text().startsWith(QStringLiteral("全部(")));
    }

    // Take one: the alert, then the case leaves "待接单", "接单成功" and the area moves on.
    void takingOneCase() {
        // Counts calls of the move-on callback handed to the page.
        int movedOn = 0;
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::pending, [&movedOn] { ++movedOn; });
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        const int total = page->model()->total();
        const QString taken = *page->model()->list[0].caseId;
        RecordingFeedback feedback;
        // Clicks the centre of row 0's take action; the take waits on a confirmation alert.
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {},
                          page->table()->actionRect(0, CaseRowAction::take).center());
        CenterAlert *alert = window.findChild<CenterAlert *>();
        QVERIFY(alert);
        QTest::mouseClick(alert->findChild<QPushButton *>(QStringLiteral("alertConfirm")), Qt::LeftButton);
        // The callback runs once after the confirmed take succeeds.
        QTRY_COMPARE_WITH_TIMEOUT(movedOn, 1, answerTimeoutMs);
        QVERIFY(feedback.shown.contains(QStringLiteral("success:接单成功")));
        // The total drops by one only once the list has reloaded, hence the timed wait.
        QTRY_COMPARE_WITH_TIMEOUT(page->model()->total(), total - 1, answerTimeoutMs);
        QVERIFY(std::none_of(page->model()->list.begin(), page->model()->list.end(),
                             [&taken](const ExternalMediationInfo &info) { return info.caseId == taken; }));
        // The label shows the new total, e.g. a total of 40 becomes "全部(39)".
        QCOMPARE(page->totalLabel()->text(), QStringLiteral("全部(%1)").arg(total - 1));
    }

    // A failed take shows the error, no success, and keeps the list and the ticks.
    void failedBatchTakeKeepsEverything() {
        int movedOn = 0;
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::pending, [&movedOn] { ++movedOn; });
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        // Ticks rows 1 and 2 through the select-box column, as a user would.
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(1).center());
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(2).center());
        QCOMPARE(page->model()->selection().size(), 2);
        const QStringList selection = page->model()->selection();
        // The next batch-receive request is answered with status 500.
        fixture_.server().setFault(QStringLiteral("/order-service/personMediate/batch/receive"),
                                   QJsonObject{{QStringLiteral("status"), 500}}, 1);
        RecordingFeedback feedback;
        QTest::mouseClick(page->barButton(QStringLiteral("批量接单")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<CenterAlert *>()->findChild<QPushButton *>(QStringLiteral("alertConfirm")),
                          Qt::LeftButton);
        // The checks below run only after "dismiss" is recorded, so the failed answer has been
        // handled.
        QTRY_VERIFY_WITH_TIMEOUT(feedback.shown.contains(QStringLiteral("dismiss")), answerTimeoutMs);
        QVERIFY(std::any_of(feedback.shown.begin(), feedback.shown.end(),
                            [](const QString &shown) { return shown.startsWith(QStringLiteral("error:")); }));
        QVERIFY(!feedback.shown.contains(QStringLiteral("success:接单成功")));
        QCOMPARE(movedOn, 0);
        // The ticks survive the failure unchanged, so the user can retry.
        QCOMPARE(page->model()->selection(), selection);
    }

    // "查看" opens the case's detail; giving the case back there closes it, and the list shows the case gone.
    void givingBackFromTheDetail() {
        // The detail, opened by its route, works for the application's selected organization.
        const std::shared_ptr<CompanySelectModel> organizations = CompanySelectModel::instance();
        // Sets the application-wide selection to the committee; the detail page reads that, not
        // the list page's own model.
        selectOrganization(*organizations, DemoPeople::committeeId);
        QCOMPARE(organizations->selectedCompany()->id, DemoPeople::committeeId);
        TestWindow window(QSize(1300, 800));
        auto *page = new ExternalMediateListPage(CaseStatus::doing, {},
                                                 companiesWith(company(DemoPeople::committeeId, QStringLiteral("-1"))),
                                                 CaseRoutes::services());
        // Pushed without a transition so the stack's top changes at once.
        window.stack->push(page, PageStack::Transition::none);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        const QString caseId = *page->model()->list[0].caseId;
        const int total = page->model()->total();
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {},
                          page->table()->actionRect(0, CaseRowAction::view).center());
        // "查看" pushes the detail onto the same stack, so it becomes the top.
        auto *detail = qobject_cast<ExternalMediationDetailPage *>(window.stack->top());
        QVERIFY(detail);
        QCOMPARE(detail->model().caseId(), caseId);
        // Waits until the detail has loaded and is no longer busy before pressing its buttons.
        QTRY_VERIFY_WITH_TIMEOUT(detail->model().detail() && !detail->model().isBusy(), answerTimeoutMs);
        RecordingFeedback feedback;
        // Giving back from the detail needs no confirmation alert here.
        QTest::mouseClick(detail->actionButton(QStringLiteral("退单")), Qt::LeftButton);
        // The detail pops itself off the stack after the give-back, leaving the list on top.
        QTRY_COMPARE_WITH_TIMEOUT(window.stack->top(), page, answerTimeoutMs);
        QVERIFY(feedback.shown.contains(QStringLiteral("success:退单成功")));
        QTRY_COMPARE_WITH_TIMEOUT(page->model()->total(), total - 1, answerTimeoutMs);
        QVERIFY(std::none_of(page->model()->list.begin(), page->model()->list.end(),
                             [&caseId](const ExternalMediationInfo &info) { return info.caseId == caseId; }));
    }

    // A take refused with 401 shows the error, asks for the login once, and keeps the list and the ticks.
    void unauthorizedTakeLogsOutOnce() {
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::pending);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        const int total = page->model()->total();
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(0).center());
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(1).center());
        const QStringList selection = page->model()->selection();
        int logouts = 0;
        // Counts logout events raised while the take is refused.
        EventBus::instance().addListener(EventBus::logout, [&logouts](const std::optional<QString> &) { ++logouts; });
        // The next batch-receive request is answered with status 401.
        fixture_.server().setFault(QStringLiteral("/order-service/personMediate/batch/receive"),
                                   QJsonObject{{QStringLiteral("status"), 401}}, 1);
        RecordingFeedback feedback;
        QTest::mouseClick(page->barButton(QStringLiteral("批量接单")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<CenterAlert *>()->findChild<QPushButton *>(QStringLiteral("alertConfirm")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(feedback.shown.contains(QStringLiteral("dismiss")), answerTimeoutMs);
        // Exactly one logout, even though a single refused request could be reported in more than
        // one place.
        QTRY_COMPARE(logouts, 1);
        // Removes the listener before the captured counter goes out of scope.
        EventBus::instance().removeListener(EventBus::logout);
        QVERIFY(!feedback.shown.contains(QStringLiteral("success:接单成功")));
        QCOMPARE(page->model()->selection(), selection);
        // Neither the list nor its total changes after the refusal.
        QCOMPARE(page->model()->total(), total);
    }

    // Giving back the ticked cases: "退单成功", and they leave the group.
    void givingBackThroughThePage() {
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::doing);
        // Needs more than two rows because row 1 is given back.
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->list.size() > 2, answerTimeoutMs);
        const int total = page->model()->total();
        const QString given = *page->model()->list[1].caseId;
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(1).center());
        RecordingFeedback feedback;
        // The batch give-back goes through without an alert being confirmed.
        QTest::mouseClick(page->barButton(QStringLiteral("批量退单")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(feedback.shown.contains(QStringLiteral("success:退单成功")), answerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(page->model()->total(), total - 1, answerTimeoutMs);
        // After success the ticks are cleared and the bar hides again.
        QVERIFY(!page->model()->hasSelectedCase());
        QVERIFY(page->bar()->isHidden());
        QVERIFY(std::none_of(page->model()->list.begin(), page->model()->list.end(),
                             [&given](const ExternalMediationInfo &info) { return info.caseId == given; }));
    }

    // Handing on: the window lists the ticked case numbers; choosing a member and "保存" hands them on
    // and the list reloads.
    void handingOnThroughThePage() {
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::doing);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        const QString handed = *page->model()->list[0].caseId;
        QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, page->table()->selectBoxRect(0).center());
        RecordingFeedback feedback;
        QTest::mouseClick(page->barButton(QStringLiteral("批量转派")), Qt::LeftButton);
        DistributeCasePage *distribute = window.findChild<DistributeCasePage *>();
        QVERIFY(distribute);
        // The mediator field becomes visible only after the dialog's data has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(distribute->mediatorField()->isVisible(), answerTimeoutMs);
        // Clicking the field opens a sheet listing the members to choose from.
        QTest::mouseClick(distribute->mediatorField()->field(), Qt::LeftButton);
        auto *sheet = window.findChild<ActionListDialog *>();
        QVERIFY(sheet);
        const QList<QListWidgetItem *> found = sheet->list()->findItems(QStringLiteral("周明远"), Qt::MatchExactly);
        // The member's name must match exactly one row in the sheet.
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {},
                          sheet->list()->visualItemRect(found.first()).center());
        // Clears the records so the first request after saving is the hand-on itself.
        fixture_.server().clearRecords();
        QTest::mouseClick(distribute->saveButton()->button(), Qt::LeftButton);
        // On timeout the message lists every recorded feedback joined by '|'.
        QTRY_VERIFY2_WITH_TIMEOUT(feedback.shown.contains(QStringLiteral("success:转派成功")),
                                  qPrintable(feedback.shown.join(QLatin1Char('|'))), answerTimeoutMs);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), listPath));
        // The hand-on body carries the ticked case numbers under "caseIds".
        const QJsonArray sent = fixture_.server()
                                    .requests()
                                    .first()[QStringLiteral("body")][QStringLiteral("caseIds")]
                                    .toArray();
        QCOMPARE(sent, QJsonArray{handed});
    }

    // "筛选" → the filter window → "完成": the list asks again with the condition.
    void filterRoundTrip() {
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::doing);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        QTest::mouseClick(page->filterButton(), Qt::LeftButton);
        CaseFilterDialog *filter = window.findChild<CaseFilterDialog *>();
        QVERIFY(filter);
        filter->debtorField()->setText(QStringLiteral("张"));
        // Cleared so the first request recorded after confirming is the filtered list request.
        fixture_.server().clearRecords();
        QTest::mouseClick(filter->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), listPath));
        // The confirmed condition is kept on the model, not only sent once.
        QCOMPARE(page->model()->condition().debtorName, std::optional<QString>(QStringLiteral("张")));
        const QJsonObject search = fixture_.server().requests().first()[QStringLiteral("body")][QStringLiteral(
                                                                              "searchExample")]
                                       .toObject();
        QCOMPARE(search.value(QStringLiteral("debtorNameStr")).toString(), QStringLiteral("张"));
    }

    // Loading rows resets the header; the columns keep their shares and nothing is stored as if the
    // user had dragged a column.
    void columnsShareTheWidthByWeight() {
        QWidget window;
        ExternalMediateListPage *page = showList(window, CaseStatus::pending);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        const QHeaderView *header = page->table()->horizontalHeader();
        // Width ratio of the select box to the address must stay below 2/3; with shares 1 and 3 it
        // is about 1/3, e.g. 40 and 120 pass since 120 < 240.
        QVERIFY(header->sectionSize(0) * 3 < header->sectionSize(2) * 2);  // select box 1 share, address 3
        // An empty stored value means loading rows did not save widths as a user drag would.
        QVERIFY(StorageManager::getString(CaseTableView::widthsKey(CaseStatus::pending)).isEmpty());
    }

    void keyboardTicksAndSelectsAll() {
        auto companies = companiesWith(company(DemoPeople::committeeId, QStringLiteral("-1")));
        ExternalMediateListPage page(CaseStatus::doing, {}, companies, CaseRoutes::services());
        page.resize(1100, 700);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(!page.model()->list.isEmpty(), answerTimeoutMs);
        page.table()->setFocus();
        // Starts on row 0, column 1; Down then moves the current row to 1.
        page.table()->setCurrentIndex(page.table()->model()->index(0, 1));
        QTest::keyClick(page.table(), Qt::Key_Down);
        // Space ticks the current row, so the selection holds row 1's caseId only.
        QTest::keyClick(page.table(), Qt::Key_Space);
        QCOMPARE(page.model()->selection(), QStringList{*page.model()->list[1].caseId});
        // Ctrl+A ticks every loaded row and brings up the bar.
        QTest::keyClick(page.table(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(page.model()->hasSelectedAll());
        QVERIFY(page.bar()->isVisible());
    }

    // The table's rows follow the list (replaced, appended) and its ticks, under Qt's own model checker.
    void tableRowsUnderTheModelChecker() {
        auto model = listModel(CaseStatus::doing, company(DemoPeople::committeeId, QStringLiteral("-1")));
        CaseTableModel rows(model);
        // In QtTest mode the tester turns any model rule broken during the steps below into a test
        // failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TestAwait::waitFor(model->initData());
        QCOMPARE(rows.rowCount(), MediateService::casePageSize);
        model->setSelectState(model->list[2], true);
        // Column 0's check state mirrors the model's ticks row by row.
        QCOMPARE(rows.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(rows.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        TestAwait::waitFor(model->loadMore());
        QCOMPARE(rows.rowCount(), 2 * MediateService::casePageSize);
        model->setAllSelectState(true);
        // A refresh after select-all returns to one page with the ticks cleared.
        TestAwait::waitFor(model->refresh());
        QCOMPARE(rows.rowCount(), MediateService::casePageSize);
        QCOMPARE(rows.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // Every action of a row from the keyboard: Enter runs the first one, Ctrl+U "更新", and the Menu
    // key or Shift+F10 open the row's menu, chosen with the arrows and Enter.
    void rowActionsFromTheKeyboard_data() {
        QTest::addColumn<CaseStatus>("status");
        QTest::addColumn<QStringList>("menu");
        // The menu lists the group's row actions in the same order as the model's actions().
        QTest::newRow("pending") << CaseStatus::pending << QStringList{QStringLiteral("接单")};
        QTest::newRow("doing") << CaseStatus::doing << QStringList{QStringLiteral("查看"), QStringLiteral("更新")};
        QTest::newRow("completed") << CaseStatus::completed << QStringList{QStringLiteral("查看")};
    }
    // Row 2 is the current row throughout, and every triggered signal must name that row.
    void rowActionsFromTheKeyboard() {
        QFETCH(CaseStatus, status);
        QFETCH(QStringList, menu);
        ShownTable shown(status);
        QVERIFY(shown.cases->list.size() > 2);
        // The window must be active for key clicks to reach the popup menu.
        shown.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        CaseTableModel &rows = shown.rows;
        CaseTableView *table = shown.table;
        table->setFocus();
        table->setCurrentIndex(rows.index(2, 1));
        // Each emission carries the row and the CaseRowAction.
        QSignalSpy triggered(table, &CaseTableView::actionTriggered);
        const QList<CaseRowAction> actions = rows.actions();
        // takeLast removes the emission it reads, so the spy is back to zero after each check.
        const auto last = [&triggered] {
            const QList<QVariant> arguments = triggered.takeLast();
            return qMakePair(arguments.at(0).toInt(), arguments.at(1).value<CaseRowAction>());
        };

        // Enter runs the row's first action.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(last(), qMakePair(2, actions.first()));
        QTest::keyClick(table, Qt::Key_U, Qt::ControlModifier);
        // Ctrl+U emits once when the group has an update action and not at all otherwise, hence
        // int of the bool.
        QCOMPARE(triggered.size(), int(actions.contains(CaseRowAction::update)));
        if (!triggered.isEmpty()) {
            QCOMPARE(last(), qMakePair(2, CaseRowAction::update));
        }

        // The Menu key and Shift+F10 must open the same menu.
        for (const auto &[key, modifiers] : {qMakePair(Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)),
                                             qMakePair(Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier))}) {
            QTest::keyClick(table, key, modifiers);
            QTRY_VERIFY(table->actionMenu() && table->actionMenu()->isVisible());
            QMenu *opened = table->actionMenu();
            QStringList texts;
            for (const QAction *action : opened->actions()) {
                texts.append(action->text());
            }
            QCOMPARE(texts, menu);
            // Presses Down until the last action is active, at most menu.size() + 1 times so a
            // menu that never reaches it cannot loop forever.
            for (int step = 0; step <= menu.size() && opened->activeAction() != opened->actions().last(); ++step) {
                QTest::keyClick(opened, Qt::Key_Down);
            }
            QTest::keyClick(opened, Qt::Key_Return);
            // Enter in the menu runs the last action once.
            QTRY_COMPARE(triggered.size(), 1);
            QCOMPARE(last(), qMakePair(2, actions.last()));
            // The view drops its menu after an action is chosen, so the next key combination opens
            // a fresh one.
            QTRY_VERIFY(!table->actionMenu());
        }
    }

    // Assistive technology reads each row's actions with their keys and whether its case is ticked.
    void rowsForAssistiveTechnology() {
        ShownTable shown(CaseStatus::doing);
        // Only exposure is awaited here; no key goes to a popup menu.
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const std::shared_ptr<ExternalMediationListModel> &model = shown.cases;
        CaseTableModel &rows = shown.rows;
        CaseTableView *table = shown.table;
        QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
        QVERIFY(cells);
        // The actions live in the last column.
        const int actionsColumn = rows.columnCount() - 1;
        QAccessibleInterface *actions = cells->cellAt(0, actionsColumn);
        // The cell's name joins the row's action labels with "、".
        QCOMPARE(actions->text(QAccessible::Name), QStringLiteral("查看、更新"));
        // The key hints are read from the description of a text cell in column 2, not from the
        // actions column.
        const QString keys = cells->cellAt(0, 2)->text(QAccessible::Description);
        QVERIFY2(keys.contains(QStringLiteral("查看：Enter")) && keys.contains(QStringLiteral("更新：Ctrl+U")) &&
                     keys.contains(QStringLiteral("菜单")),
                 qPrintable(keys));

        // The select box names the row's debtor so it can be told apart when read aloud.
        QAccessibleInterface *box = cells->cellAt(1, 0);
        QVERIFY(box->text(QAccessible::Name).contains(model->list[1].debtorName.value_or(QString())));
        QVERIFY(box->state().checkable);
        QVERIFY(!box->state().checked);
        table->setFocus();
        table->setCurrentIndex(rows.index(1, 1));
        // ShownTable has no page to tick cases on selectToggled, so the test ticks the row itself.
        connect(table, &CaseTableView::selectToggled, model.get(),
                [model](int row) { model->setSelectState(model->list[row], true); });
        QTest::keyClick(table, Qt::Key_Space);
        // The accessible state follows the tick once the model changes.
        QVERIFY(cells->cellAt(1, 0)->state().checked);
        // Column 0's header reads "全选", the select-all box.
        QCOMPARE(rows.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("全选"));
    }

private:
    // Development server shared by all slots: records requests, can inject faulty answers and
    // signs in.
    DevServerFixture fixture_;
};

// Creates the QApplication the widgets need and runs every private slot; the moc include is needed
// because Q_OBJECT sits in a .cpp file.
QTEST_MAIN(TestCaseList)
#include "tst_case_list.moc"
