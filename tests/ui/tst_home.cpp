/*
 * Tests the home page against the development server fixture. Before each test the fixture signs
 * in and the tab model is put on the home tab; each test then opens a HomePage in a fresh window
 * with a chosen organization list and checks labels, the acceptance ring, the tab model or the
 * model's performance. Waits on the server's recorded requests keep the test in step with the
 * page's own loads. Server faults on the figures, notices and version paths replace the answers
 * with chosen data, so formatting rules, dropped late answers and the error view can be checked.
 * The private helpers count the mediation lists through the same services, so the figures can be
 * compared with the lists.
 */
#include "model/entity/case/external_mediate_receive_param.h"
#include "model/entity/case/external_mediation_response.h"
#include "model/entity/case/external_mediation_search.h"
#include "model/entity/case/mediation_reclaimed_search.h"
#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/information_service.h"
#include "net/service/mediate_service.h"
#include "net/service/message_service.h"
#include "net/service/system_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/wait_for.h"
#include "ui/components/organization_chip.h"
#include "ui/pages/home/acceptance_ring.h"
#include "ui/pages/home/achievements_panel.h"
#include "ui/pages/home/case_statistics_panel.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/session/update_dialog.h"
#include "ui/view_state/view_state_view.h"
#include "util/string_utils.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString committee = DemoPeople::committeeId;  // 西湖调委会, the demo user's super administration
const QString lawFirm = DemoPeople::lawFirmId;      // 澄岚律所, where the demo user is a member
// Ends in a slash because the organization id is appended to it, both for the faults and for the
// request waits.
const QString figuresPath = QStringLiteral("/order-service/caseInfoI/getPeopleMediationHome/");
const QString noticesPath = QStringLiteral("/msg-service/msgRecord/findPage");
// Upper bound for each wait on the server or the page, in milliseconds (15 seconds).
constexpr int answerTimeoutMs = 15000;

// Only id, name and role are set; the other Company fields keep their defaults.
Company company(const QString &id, const QString &name, const QString &role) {
    Company organization;
    organization.id = id;
    organization.companyName = name;
    organization.role = role;
    return organization;
}

// The committee comes first, so companiesOf selects it and the page's first figures request is for
// committeeId.
QList<Company> demoCompanies() {
    return {company(committee, QStringLiteral("西湖调委会"), QStringLiteral("-1")),
            company(lawFirm, QStringLiteral("澄岚律所"), QStringLiteral("1"))};
}

// The organizations as the server would list them; the first is selected.
std::shared_ptr<CompanySelectModel> companiesOf(const QList<Company> &list) {
    // The loader captures the list by value and copies it into each answer, so every reload
    // returns the same organizations even after the caller's list is gone.
    auto companies = std::make_shared<CompanySelectModel>([list]() -> QCoro::Task<QList<Company>> {
        QList<Company> answer = list;
        co_return answer;
    });
    companies->setSelectedCompanies(list, false);
    // With an empty list nothing is selected, which the no-organization test relies on.
    if (!list.isEmpty()) {
        companies->upSelectedCompany(list.first(), false);
    }
    return companies;
}

// The service instances in the order HomeModel::Services takes them: message, case, system, app
// version, information.
HomeModel::Services services() {
    return {MessageService::instance(), CaseService::instance(), SystemService::instance(),
            AppVersionService::instance(), InformationService::instance()};
}

// Wraps data in a success envelope with code 200 and serializes it compactly into the fault's
// rawBody, so the server answers with exactly this body.
QJsonObject rawAnswer(const QJsonValue &data) {
    const QJsonObject envelope{{QStringLiteral("code"), 200},
                               {QStringLiteral("msg"), QStringLiteral("操作成功")},
                               {QStringLiteral("data"), data}};
    return {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}};
}

QString labelText(QWidget *parent, const QString &objectName) {
    auto *label = parent->findChild<QLabel *>(objectName);
    return label ? label->text() : QStringLiteral("<none>");
}

// The error view in place of the page (the empty view of the notices lies inside the hidden content).
ViewStateView *visibleStateView(QWidget *page) {
    // Only a visible view that has a button counts, which skips the notices' empty view inside the
    // hidden content.
    for (ViewStateView *view : page->findChildren<ViewStateView *>()) {
        if (view->isVisible() && view->button()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

class TestHome : public QObject {
    Q_OBJECT

    HomePage *openPage(std::shared_ptr<CompanySelectModel> companies) {
        // Each call replaces window_ and so destroys any earlier window. The page is a child of
        // the window and goes with it in cleanup.
        window_ = std::make_unique<QWidget>();
        window_->resize(1100, 900);
        // The page is built with the test's tab model, so chip and row clicks can be checked
        // through tabModel_.selectedIndex().
        auto *page = new HomePage(std::move(companies), &tabModel_, services(), window_.get());
        page->resize(window_->size());
        window_->show();
        return page;
    }

    // The page's first load has asked for the organization's figures; a load started now is the newest.
    bool waitForFirstFigures(const QString &companyId) {
        // Without this wait, a loadPerformance call in the test could start before the page's own
        // first load and be overtaken by it.
        return fixture_.server().waitForRequest(QStringLiteral("GET"), figuresPath + companyId, answerTimeoutMs);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        fixture_.signIn();
        // The home tab is selected before the page is built, so the page starts out as the current
        // tab.
        tabModel_.changeSelectPage(rootTabIndex(RootTab::home));
        tabModel_.getInitCaseStatus();
    }
    void cleanup() {
        // The window and its page are destroyed before the fixture's cleanup is verified.
        window_.reset();
        QVERIFY(fixture_.cleanup());
    }

    void figuresShowByTheirRules_data() {
        QTest::addColumn<QJsonObject>("figures");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("doing");
        // 3 of 4 cases gives a share of 0.75 shown as "75%". A repayment of 500 on 2000 mediated
        // is shown as "25.00%", and mediation 7 as "7件".
        QTest::newRow("three of four") << QJsonObject{{"mediationCaseNum", 3},
                                                      {"totalCaseNum", 4},
                                                      {"mediationAmount", 2000},
                                                      {"repaymentAmount", 500},
                                                      {"mediation", 7}}
                                       << "75%" << 0.75 << "25.00%"
                                       << "7件";
        // 5 of 4 gives a share of 1.25 and "125%", so the share is not capped at one. With no
        // amounts the rate is "0.00%".
        QTest::newRow("more accepted than received shows the true share")
            << QJsonObject{{"mediationCaseNum", 5}, {"totalCaseNum", 4}, {"mediation", 2}} << "125%" << 1.25 << "0.00%"
            << "2件";
        // A total of zero gives "0%" and a share of 0 instead of a division by zero.
        QTest::newRow("nothing received")
            << QJsonObject{{"mediationCaseNum", 3}, {"totalCaseNum", 0}} << "0%" << 0.0 << "0.00%"
            << "0件";
        // A mediated amount of zero gives "0.00%" whatever was repaid.
        QTest::newRow("nothing mediated, something repaid")
            << QJsonObject{{"mediationAmount", 0}, {"repaymentAmount", 800}} << "0%" << 0.0 << "0.00%"
            << "0件";
        // 1 of 3 rounds to "33%", while the share keeps the exact third. 200 of 300 is shown with
        // two decimals as "66.67%".
        QTest::newRow("a third, rounded") << QJsonObject{{"mediationCaseNum", 1},
                                                         {"totalCaseNum", 3},
                                                         {"mediationAmount", 300},
                                                         {"repaymentAmount", 200}}
                                          << "33%" << 1.0 / 3.0 << "66.67%"
                                          << "0件";
        // One non-integer count makes every figure fall back to zero, including the mediation
        // count that would otherwise show "7件".
        QTest::newRow("a decimal count leaves the zeros") << QJsonObject{{"mediationCaseNum", 3.5},
                                                                         {"totalCaseNum", 4},
                                                                         {"mediationAmount", 2000},
                                                                         {"repaymentAmount", 500},
                                                                         {"mediation", 7}}
                                                          << "0%" << 0.0 << "0.00%"
                                                          << "0件";
    }
    void figuresShowByTheirRules() {
        QFETCH(QJsonObject, figures);
        QFETCH(QString, percent);
        QFETCH(double, share);
        QFETCH(QString, rate);
        QFETCH(QString, doing);
        // The fault is set before the page opens, so the first load already gets these figures.
        fixture_.server().setFault(figuresPath + committee, rawAnswer(figures));
        HomePage *page = openPage(companiesOf(demoCompanies()));
        QVERIFY(waitForFirstFigures(committee));
        // A second load is awaited to its end, so the labels show the faulted answer when they are
        // compared.
        TestAwait::waitFor(page->model()->loadPerformance(committee));

        QCOMPARE(page->achievements()->ring()->share(), share);
        QCOMPARE(page->achievements()->ring()->accessibleName(), percent);
        QCOMPARE(labelText(page, QStringLiteral("successRate")), rate);
        QCOMPARE(labelText(page, QStringLiteral("caseGroupCount1")), doing);
    }

    void aLateAnswerForThePreviousOrganizationIsDropped() {
        auto companies = companiesOf(demoCompanies());
        HomePage *page = openPage(companies);
        QVERIFY(waitForFirstFigures(committee));
        // The 1500 ms delay keeps the committee answer outstanding while the law firm loads.
        // clearRecords lets the next wait see only this new request and not the page's first one.
        fixture_.server().setFault(figuresPath + committee, {{QStringLiteral("delayMs"), 1500}});
        fixture_.server().clearRecords();
        QCoro::Task<> late = page->model()->loadPerformance(committee);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"), figuresPath + committee, answerTimeoutMs));

        // Switches the selection to the law firm while the delayed committee request is still
        // open.
        companies->upSelectedCompany(demoCompanies().at(1));
        TestAwait::waitFor(page->model()->loadPerformance(lawFirm));
        // The late committee answer arrives after the law firm's load has ended; the checks below
        // show that it changes neither the model nor the label.
        TestAwait::waitFor(std::move(late));

        // Both organizations' real figures are fetched so the test can tell which answer the page
        // kept. They must differ, or the comparison proves nothing.
        const MediationPerformanceInfo firm =
            TestAwait::waitFor(CaseService::instance().getMediationPerformance(lawFirm));
        const MediationPerformanceInfo committeeFigures =
            TestAwait::waitFor(CaseService::instance().getMediationPerformance(committee));
        QVERIFY(firm.totalCaseNum != committeeFigures.totalCaseNum);
        QVERIFY(page->model()->performance());
        QCOMPARE(page->model()->performance()->totalCaseNum, firm.totalCaseNum);
        QCOMPARE(labelText(page, QStringLiteral("receivedCases")),
                 QStringLiteral("累计收取平台案件%1件").arg(firm.totalCaseNum));
    }

    void becomingCurrentReloadsOrganizationsAndFigures() {
        // Counts the loader's calls; the page's first opening must not run it.
        int loads = 0;
        const QList<Company> list = demoCompanies();
        auto companies = std::make_shared<CompanySelectModel>([list, &loads]() -> QCoro::Task<QList<Company>> {
            ++loads;
            QList<Company> answer = list;
            co_return answer;
        });
        companies->setSelectedCompanies(list, false);
        companies->upSelectedCompany(list.first(), false);
        openPage(companies);
        QVERIFY(waitForFirstFigures(committee));
        // Leaving for the cases tab runs no organization reload.
        tabModel_.changeSelectPage(rootTabIndex(RootTab::cases));
        QCOMPARE(loads, 0);
        fixture_.server().clearRecords();
        // Coming back to home runs the loader exactly once and asks for the figures again, which
        // the cleared records make visible.
        tabModel_.changeSelectPage(rootTabIndex(RootTab::home));
        QCOMPARE(loads, 1);
        QVERIFY(waitForFirstFigures(committee));
    }

    void withoutOrganizationTheChipLeadsToTheAddressBook() {
        HomePage *page = openPage(companiesOf({}));
        // Loaded notices mark the end of the first load, so the chip and cards are checked in
        // their final state.
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->noticesLoaded(), answerTimeoutMs);
        QCOMPARE(page->organizationChip()->text(), QStringLiteral("请先加入机构"));
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("organizationRow")));
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("incomeCard")));
        // With no organization, clicking the chip switches the root tab to the address book.
        QTest::mouseClick(page->organizationChip(), Qt::LeftButton);
        QCOMPARE(tabModel_.selectedIndex(), rootTabIndex(RootTab::addressList));
    }

    void aMemberSeesTheIncomeAndNoticeCards() {
        HomePage *page = openPage(companiesOf(demoCompanies()));
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->performance(), answerTimeoutMs);
        QCOMPARE(page->organizationChip()->text(), QStringLiteral("西湖调委会"));
        QTRY_VERIFY(page->findChild<QWidget *>(QStringLiteral("incomeCard")));
        QCOMPARE(labelText(page, QStringLiteral("totalAllowance")),
                 StringUtils::formatAmount(page->model()->performance()->totalAllowance));
        QTest::mouseClick(page->organizationChip(), Qt::LeftButton);
        // With an organization, the click leaves the tab unchanged and a QMenu opens.
        QCOMPARE(tabModel_.selectedIndex(), rootTabIndex(RootTab::home));  // the chooser opens instead
        QTRY_VERIFY(page->findChild<QMenu *>() && page->findChild<QMenu *>()->isVisible());
        // The menu is closed so it does not stay open after the test.
        page->findChild<QMenu *>()->close();
    }

    void atMostFiveNoticesWithTheirKinds() {
        // Seven notices, more than one page, with "101" at both ends. The loop below checks the
        // first rows in order, so the rows follow the answer's order.
        const QStringList commands{"101", "103", "1030101", "1020303", "1020305", "1030202", "101"};
        QJsonArray content;
        for (const QString &command : commands) {
            content.append(QJsonObject{{"command", command}, {"title", QStringLiteral("通知") + command}});
        }
        // totalElements says 7 although only the first page is shown.
        fixture_.server().setFault(noticesPath, rawAnswer(QJsonObject{{"content", content}, {"totalElements", 7}}));
        HomePage *page = openPage(companiesOf(demoCompanies()));
        QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<QWidget *>(QStringLiteral("noticeRow")).size() > 0,
                                 answerTimeoutMs);
        const QList<QWidget *> rows = page->findChildren<QWidget *>(QStringLiteral("noticeRow"));
        // Only HomeModel::noticePageSize rows are built, even though the answer has seven.
        QCOMPARE(rows.size(), HomeModel::noticePageSize);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(labelText(rows[i], QStringLiteral("noticeTag")),
                     getMessageCommandDesc(getMessageCommand(commands[i])));
        }
        // Asking the devserver runs the event loop, in which the page may rebuild its rows: asked last.
        const QJsonObject asked =
            fixture_.server().lastRequest(noticesPath).value_or(QJsonObject()).value(QStringLiteral("body")).toObject();
        // The page asks for page 1 with a size of 5.
        QCOMPARE(asked.value(QStringLiteral("pageNumber")).toInt(), 1);
        QCOMPARE(asked.value(QStringLiteral("pageSize")).toInt(), 5);
    }

    void statisticsRowsOpenTheirGroup_data() {
        QTest::addColumn<CaseStatus>("group");
        QTest::newRow("调解中") << CaseStatus::doing;
        QTest::newRow("已完成") << CaseStatus::completed;
        QTest::newRow("已回收") << CaseStatus::reclaimed;
    }
    void statisticsRowsOpenTheirGroup() {
        QFETCH(CaseStatus, group);
        HomePage *page = openPage(companiesOf(demoCompanies()));
        // Clicking a group's row switches to the cases tab and hands that group's status code to
        // the tab model as the initial case status.
        QTest::mouseClick(page->statistics()->row(group), Qt::LeftButton);
        QCOMPARE(tabModel_.selectedIndex(), rootTabIndex(RootTab::cases));
        QCOMPARE(tabModel_.getInitCaseStatus(), std::optional(caseStatusCode(group)));
    }

    void figuresAgreeWithTheListsAfterATake() {
        HomePage *page = openPage(companiesOf(demoCompanies()));
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->performance(), answerTimeoutMs);
        const MediationPerformanceInfo before = *page->model()->performance();
        // Before the take, the figures must equal the counts of the committee's doing, completed
        // and reclaimed lists.
        QCOMPARE(before.mediation, countOf(CaseStatus::doing));
        QCOMPARE(before.complete, countOf(CaseStatus::completed));
        QCOMPARE(before.recycle, reclaimedCount());

        ExternalMediateReceiveParam take;
        take.id = firstPendingCaseId();
        take.lawyerCoId = committee;
        take.lawyerCoName = QStringLiteral("西湖调委会");
        take.role = QStringLiteral("-1");
        // Taking a pending case for the committee should add one case to the doing group.
        TestAwait::waitFor(MediateService::instance().externalMediateReceiving(take));

        // The spy is set up before pullToRefresh, so a refreshed signal emitted straight away is
        // still caught.
        QSignalSpy refreshed(page, &HomePage::refreshed);
        page->pullToRefresh();
        QVERIFY(refreshed.wait(answerTimeoutMs));
        // The doing label rises by one. mediationCaseNum rises by one, while totalCaseNum stays as
        // it was.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(page, QStringLiteral("caseGroupCount1")),
                                  QString::number(before.mediation + 1) + QStringLiteral("件"), answerTimeoutMs);
        QCOMPARE(page->model()->performance()->mediation, countOf(CaseStatus::doing));
        QCOMPARE(page->model()->performance()->mediationCaseNum, before.mediationCaseNum + 1);
        QCOMPARE(page->model()->performance()->totalCaseNum, before.totalCaseNum);
    }

    // Before the notices ever loaded, a failure shows the error view; its retry brings the page back.
    void aFirstFailureShowsTheErrorViewWithARetry() {
        // A status of 500 on the notices during the first load shows the error view in place of
        // the scroll area.
        fixture_.server().setFault(noticesPath, {{QStringLiteral("status"), 500}});
        HomePage *page = openPage(companiesOf(demoCompanies()));
        QTRY_VERIFY_WITH_TIMEOUT(visibleStateView(page), answerTimeoutMs);
        QVERIFY(!page->scrollArea()->isVisible());
        // Faults are cleared before the retry, so the retried load succeeds and the content
        // returns.
        fixture_.server().clearFaults();
        QTest::mouseClick(visibleStateView(page)->button(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page->scrollArea()->isVisible(), answerTimeoutMs);
        QVERIFY(page->model()->noticesLoaded());
    }

    void theVersionCheckOffersTheUpdate() {
        fixture_.server().setFault(QStringLiteral("/version-service/version/checkVersion"),
                                   rawAnswer(QJsonObject{{"hasUpdate", true},
                                                         {"path", "https://example.com/chenglan.zip"},
                                                         {"content", QStringLiteral("修复了已知问题")}}));
        openPage(companiesOf(demoCompanies()));
        // An answer with hasUpdate set makes the page open an UpdateDialog inside the window.
        QTRY_VERIFY_WITH_TIMEOUT(window_->findChild<UpdateDialog *>(), answerTimeoutMs);
        // Exactly one dialog, so the check does not open it twice.
        QCOMPARE(window_->findChildren<UpdateDialog *>().size(), 1);
    }

private:
    // A search for the committee with role "-1", the same organization and role the page's figures
    // are for.
    static ExternalMediationSearch searchOf(CaseStatus status) {
        ExternalMediationSearch search;
        search.status = status;
        search.lawyerCoId = committee;
        search.role = QStringLiteral("-1");
        return search;
    }
    static int countOf(CaseStatus status) {
        // Uses only totalElements of page 1, which counts the whole list.
        return TestAwait::waitFor(MediateService::instance().getExternalMediationList(1, searchOf(status)))
            .totalElements;
    }
    static int reclaimedCount() {
        MediationReclaimedSearch search;
        search.lawyerCoId = committee;
        return TestAwait::waitFor(MediateService::instance().getMediationReclaimedList(1, search)).totalElements;
    }
    static QString firstPendingCaseId() {
        const ExternalMediationResponse page =
            TestAwait::waitFor(MediateService::instance().getExternalMediationList(1, searchOf(CaseStatus::pending)));
        // An empty QString when there is no pending case or the first one has no id.
        return page.content.isEmpty() ? QString() : page.content.first().id.value_or(QString());
    }

    DevServerFixture fixture_;
    TabModel tabModel_;
    std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"
