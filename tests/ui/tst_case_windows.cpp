/*
 * Tests the case filter window and the case hand-on window against a development server, driving
 * them with simulated clicks and keys and checking both what they show and how they answer. Each
 * test opens its window through openFilter or openHandOn, which keep the overlay in dialog_ and
 * write the callback's result into answered_ and condition_, or into closedWith_. init signs in
 * again and creates a fresh TestWindow and RecordingFeedback for every test and data row, and
 * clears those results. Failures and delays are arranged with server().setFault on a request path
 * before the window sends that request. The repayment note test swaps the save-file dialog for a
 * lambda, and cleanup removes that swap.
 */
#include "model/entity/case/external_mediation_search.h"
#include "net/service/address_service.h"
#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/select_organization.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/area/area_wheel.h"
#include "ui/components/area/area_wheel_chooser.h"
#include "ui/components/file/save_file_picker.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/my_button.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/case_filter_dialog.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/case/distribute_case_page.h"
#include "ui/pages/case/repayment_note_page.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/case/repayment_note_model.h"
#include "view_model/organization/company_select_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <optional>

// Registers CaseStatus as a metatype so QTest::addColumn<CaseStatus> and QFETCH can carry it
// through data rows.
Q_DECLARE_METATYPE(CaseStatus)

namespace {

// Area tree request; wheelAreaStates makes it answer with status 500 so the wheel area shows its
// failed-load view.
const QString areaTreePath = QStringLiteral("/user-service/area/getAreaTree");
// Hand-on request; saveHandsTheCasesOn checks its POST body, and also checks that a save without a
// member never reaches this path.
const QString handOnPath = QStringLiteral("/order-service/personMediate/reassignment");
const QString committeeId = DemoPeople::committeeId;
// Member list of the committee, built by appending the committee id; the hand-on window requests
// it with GET as soon as it opens.
const QString membersPath = QStringLiteral("/user-service/employeeI/findByCompanyId/") + DemoPeople::committeeId;

// Linear search that returns the position of the area with the given id, or -1 when there is none.
// The wheel test uses that position as the wheel row to turn to.
int indexOfId(const QList<AddressInfo> &areas, const QString &id) {
    for (int index = 0; index < areas.size(); ++index) {
        if (areas[index].id == id) {
            return index;
        }
    }
    return -1;
}

// Maps an empty data-row string to nullopt, so a row can write "" for an absent value and still be
// compared with the optional fields of CaseSearchCondition.
std::optional<QString> noneWhenEmpty(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Accepts null and returns false for it, so QTRY_VERIFY can poll widgets that may not exist yet.
bool isShown(QWidget *widget) { return widget && widget->isVisible(); }

}  // namespace

class TestCaseWindows : public QObject {
    Q_OBJECT

private:
    // Owns the development server; its faults, request records and sign-in are used by every test
    // here.
    DevServerFixture fixture_;
    std::unique_ptr<TestWindow> window_;
    std::unique_ptr<RecordingFeedback> feedback_;
    // QPointer becomes null once the overlay is deleted, so tests wait for !dialog_ to confirm
    // that a window closed.
    QPointer<OverlayDialog> dialog_;
    // Set by the filter callback, so a close that answers nullopt can be told apart from no answer
    // at all.
    bool answered_ = false;
    // The filter's answer; it stays nullopt when the window is closed without completing.
    std::optional<CaseSearchCondition> condition_;
    // The hand-on callback's argument. It stays empty until the window answers: true after a
    // successful hand-on, false when the window is closed.
    std::optional<bool> closedWith_;

    DevServerProcess &server() { return fixture_.server(); }
    // Top widget of the test window, used as the parent for every overlay the tests open.
    QWidget *window() const { return window_->window.get(); }

    // Shows the filter overlay over the test window and returns the CaseFilterDialog inside it, or
    // null when no overlay was created. Without a loader, the full area tree from the case routes'
    // address service is used. wheelAreaStates passes its own loader to get an empty tree.
    CaseFilterDialog *openFilter(CaseStatus group, const CaseSearchCondition &condition,
                                 AreaListModel::Loader loader = {}) {
        if (!loader) {
            loader = AreaListModel::fullTreeOf(CaseRoutes::services().addresses);
        }
        dialog_ = showCaseFilterDialog(window(), group, condition, std::move(loader),
                                       [this](std::optional<CaseSearchCondition> answer) {
                                           answered_ = true;
                                           condition_ = answer;
                                       });
        return dialog_ ? dialog_->findChild<CaseFilterDialog *>() : nullptr;
    }

    // Counts the wheels as ready only when the chooser is visible and the province wheel has been
    // filled, which means the area tree has loaded.
    static bool wheelsShown(CaseFilterDialog *filter) {
        return isShown(filter->chooser()) && !filter->chooser()->provinceWheel()->items().isEmpty();
    }

    // The committee selected, as the signed-in user's organization list has it.
    static std::shared_ptr<CompanySelectModel> committeeSelected() { return organizationsWithSelected(committeeId); }

    // "caseId" → "caseNo" of the first cases in mediation of the committee.
    QList<QPair<QString, QString>> casesInMediation(int count) {
        // Takes the first result page of cases with status doing for the committee. The role value
        // is passed exactly as it stands.
        ExternalMediationSearch search;
        search.status = CaseStatus::doing;
        search.lawyerCoId = committeeId;
        search.role = QStringLiteral("-1");
        const ExternalMediationResponse page =
            TestAwait::waitFor(MediateService::instance().getExternalMediationList(1, search));
        QList<QPair<QString, QString>> numbers;
        for (const ExternalMediationInfo &info : page.content) {
            // Entries without a caseId are skipped, and no more than count pairs are kept, so
            // fewer come back when the page has fewer usable cases. A missing case number becomes
            // an empty string.
            if (numbers.size() < count && info.caseId) {
                numbers.append({*info.caseId, info.caseNo.value_or(QString())});
            }
        }
        return numbers;
    }

    // Shows the hand-on overlay for the given (caseId, caseNo) pairs, with the committee as the
    // selected organization. The callback stores whether the cases were handed on. Returns the
    // page, or null when no overlay was created.
    DistributeCasePage *openHandOn(const QList<QPair<QString, QString>> &numbers) {
        dialog_ = DistributeCasePage::show(
            window(), numbers, [this](bool handedOn) { closedWith_ = handedOn; }, committeeSelected(),
            CaseRoutes::services());
        return dialog_ ? dialog_->findChild<DistributeCasePage *>() : nullptr;
    }

    // Opens the member sheet by clicking the read-only mediator field, then clicks the row whose
    // text equals name exactly. A QVERIFY failure here returns only from this helper, so the
    // calling test keeps running after it.
    static void chooseMember(DistributeCasePage *page, const QString &name) {
        QTest::mouseClick(page->mediatorField()->field(), Qt::LeftButton);
        auto *sheet = page->window()->findChild<ActionListDialog *>();
        QVERIFY(sheet);
        QListWidget *list = sheet->list();
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        // Exactly one row must match so the click cannot land on a different member; the name is
        // printed when the check fails.
        QVERIFY2(found.size() == 1, qPrintable(name));
        // List rows are not widgets, so the click goes to the viewport at the centre of the row's
        // visual rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

private Q_SLOTS:
    // Runs once before all tests; if the fixture cannot be prepared, nothing else runs.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    // Runs before every test function and every data row. It signs in again, builds a 1300×800
    // test window and a new feedback recorder, and clears the callback results so no answer
    // carries over from an earlier row.
    void init() {
        fixture_.init();
        fixture_.signIn();
        window_ = std::make_unique<TestWindow>(QSize(1300, 800));
        feedback_ = std::make_unique<RecordingFeedback>();
        answered_ = false;
        condition_.reset();
        closedWith_.reset();
    }

    // Removes the save-dialog replacement first so later tests get the real picker. Then it drops
    // the window and the feedback recorder, and finally checks that the fixture cleaned up.
    void cleanup() {
        SaveFilePicker::setDialogReplacement({});
        window_.reset();
        feedback_.reset();
        QVERIFY(fixture_.cleanup());
    }

    // The bill's buttons are the theme's; the PDF name suggested for a case number with "/" stays one
    // file name instead of naming a folder.
    void billOffersAFileNameWithoutFolders() {
        const QString caseId = QStringLiteral("bill-with-slash");
        const QJsonObject bill{{QStringLiteral("caseId"), caseId},
                               {QStringLiteral("caseNo"), QStringLiteral("(2026)浙0106/民调字第7号")},
                               {QStringLiteral("repaymentMode"), QStringLiteral("1")},
                               {QStringLiteral("instalmentCount"), 1},
                               {QStringLiteral("repaymentStatus"), QStringLiteral("0")},
                               {QStringLiteral("repaymentRecordList"), QJsonArray()}};
        // Wraps the bill in the response shape the client reads: code, msg and data.
        const QJsonObject envelope{{QStringLiteral("code"), 200},
                                   {QStringLiteral("msg"), QStringLiteral("操作成功")},
                                   {QStringLiteral("data"), bill}};
        // Serves this envelope as the raw body of the repayment-record request for this case id.
        // This gives the page a case number that contains "/" without needing such a case on the
        // server.
        server().setFault(
            QStringLiteral("/order-service/repaymentInfo/findMediationRecordForApp/") + caseId,
            {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}},
            1);
        auto *note = new RepaymentNotePage(caseId, CaseRoutes::services().cases, window());
        note->resize(600, 700);
        note->show();
        // Waits until the info has loaded and the model is idle, so the PDF button acts on the
        // loaded case number.
        QTRY_VERIFY(note->model()->info().has_value() && !note->model()->isBusy());
        QVERIFY(qobject_cast<MyButton *>(note->printButton()));
        QVERIFY(qobject_cast<MyButton *>(note->pdfButton()));

        QString suggested;
        // Stands in for the save dialog. It captures the suggested file name and returns an empty
        // path; the test checks only the name.
        SaveFilePicker::setDialogReplacement([&suggested](QWidget *, const QString &name, const QString &) {
            suggested = name;
            return QString();
        });
        QTest::mouseClick(note->pdfButton(), Qt::LeftButton);
        // The "/" in the case number becomes "_", so the name stays one file. The note's prefix
        // and ".pdf" are added around it.
        QCOMPARE(suggested, QStringLiteral("还款单_(2026)浙0106_民调字第7号.pdf"));
        delete note;
    }

    // The groups not yet or no longer worked by a mediator have no mediator field, and their
    // answer carries no mediator name.
    void filterFieldsFollowTheGroup_data() {
        QTest::addColumn<CaseStatus>("group");
        QTest::addColumn<bool>("hasMediator");
        QTest::newRow("待接单") << CaseStatus::pending << false;
        QTest::newRow("调解中") << CaseStatus::doing << true;
        QTest::newRow("已完成") << CaseStatus::completed << true;
        QTest::newRow("已回收") << CaseStatus::reclaimed << false;
    }
    void filterFieldsFollowTheGroup() {
        QFETCH(CaseStatus, group);
        QFETCH(bool, hasMediator);
        // All three fields are filled at the start, so the test can see which of them each group
        // shows and which it leaves out of the answer.
        const CaseSearchCondition start{QStringLiteral("赵建华"), QStringLiteral("周明远"),
                                        QStringLiteral("浙江省-杭州市-西湖区")};
        CaseFilterDialog *filter = openFilter(group, start);
        QVERIFY(filter);
        // Fields are read only after the area tree has loaded and the wheels are shown.
        QTRY_VERIFY(wheelsShown(filter));

        QCOMPARE(dialog_->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("案件筛选"));
        QCOMPARE(filter->debtorField()->field()->placeholderText(), QStringLiteral("请输入债务方姓名"));
        QCOMPARE(filter->debtorField()->text(), QStringLiteral("赵建华"));
        QCOMPARE(filter->addressField()->field()->placeholderText(), QStringLiteral("请选择省、市、县"));
        QCOMPARE(filter->addressField()->text(), QStringLiteral("浙江省-杭州市-西湖区"));
        // The address can only be chosen on the wheels, never typed.
        QVERIFY(filter->addressField()->field()->isReadOnly());
        QCOMPARE(isShown(filter->mediatorField()), hasMediator);
        if (hasMediator) {
            QCOMPARE(filter->mediatorField()->field()->placeholderText(), QStringLiteral("请输入调解员姓名"));
            QCOMPARE(filter->mediatorField()->text(), QStringLiteral("周明远"));
        }

        // Confirming without any edit must give back the start values.
        QTest::mouseClick(filter->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(answered_);
        QVERIFY(condition_);
        QCOMPARE(condition_->debtorName, std::optional(QStringLiteral("赵建华")));
        // Groups without a mediator field answer with nullopt, even though the start condition had
        // a mediator name.
        QCOMPARE(condition_->mediatorName, hasMediator ? start.mediatorName : std::nullopt);
        QCOMPARE(condition_->address, start.address);
        // Polls until the QPointer turns null, that is, until the overlay has actually been
        // deleted.
        QTRY_VERIFY(!dialog_);
    }

    // Turning the wheels writes the chosen chain into the address field.
    void wheelChoiceFillsTheAddress_data() {
        QTest::addColumn<QString>("provinceId");
        QTest::addColumn<QString>("cityId");
        QTest::addColumn<QString>("expected");
        // The rows cover a city whose chain goes on to a district, a city whose chain stops at the
        // city, and the first city of a province.
        QTest::newRow("city with districts") << "440000"
                                             << "440100"
                                             << "广东省-广州市-荔湾区";
        QTest::newRow("city without districts") << "440000"
                                                << "441900"
                                                << "广东省-东莞市";
        QTest::newRow("first city of a province") << "330000"
                                                  << "330100"
                                                  << "浙江省-杭州市-上城区";
    }
    void wheelChoiceFillsTheAddress() {
        QFETCH(QString, provinceId);
        QFETCH(QString, cityId);
        QFETCH(QString, expected);
        CaseFilterDialog *filter = openFilter(CaseStatus::doing, {});
        QVERIFY(filter);
        QTRY_VERIFY(wheelsShown(filter));
        QCOMPARE(filter->addressField()->text(), QString());  // nothing is written before a turn

        AreaWheelChooser *chooser = filter->chooser();
        // The chooser already holds a selection before any turn, even though the field shows
        // nothing yet.
        const QList<AddressInfo> choice = chooser->choice();
        QVERIFY(!choice.isEmpty());
        // Loads the same tree straight from the address service to find wheel positions; the first
        // node's children are the provinces.
        const QList<AddressInfo> provinces =
            TestAwait::waitFor(AddressService::instance().getAddressData()).first().nodes;
        const int province = indexOfId(provinces, provinceId);
        // The index must be above zero so the province wheel really moves away from its first row
        // and a change is reported.
        QVERIFY(province > 0);
        chooser->provinceWheel()->step(province);
        // Once the province wheel is turned, the city wheel lists that province's cities, so the
        // city index is looked up among that province's nodes.
        const int city = indexOfId(provinces[province].nodes, cityId);
        QVERIFY(city >= 0);
        chooser->cityWheel()->step(city);
        // The field joins the chosen names with "-". A city with districts adds its first
        // district, as in the first and third rows; one without stops at the city.
        QCOMPARE(filter->addressField()->text(), expected);

        QTest::mouseClick(filter->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(condition_);
        QCOMPARE(condition_->address, std::optional(expected));
    }

    // How the window answers: with the field texts (an emptied one as none), after "重置" with
    // nothing set, and with no condition when it is closed otherwise.
    void filterAnswers_data() {
        // action picks the gesture; withCondition says whether an answer is expected; the three
        // text columns are the expected field values, where "" means nullopt.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withCondition");
        QTest::addColumn<QString>("debtor");
        QTest::addColumn<QString>("mediator");
        QTest::addColumn<QString>("address");
        QTest::newRow("完成") << "finish" << true << "赵建华"
                              << "周明远"
                              << "浙江省-杭州市-西湖区";
        QTest::newRow("typed debtor") << "type" << true << "钱小梅"
                                      << "周明远"
                                      << "浙江省-杭州市-西湖区";
        QTest::newRow("emptied debtor") << "empty" << true << ""
                                        << "周明远"
                                        << "浙江省-杭州市-西湖区";
        // The reset button clears every field, so completing afterwards gives an answer with all
        // three values absent.
        QTest::newRow("重置 then 完成") << "reset" << true << ""
                                        << ""
                                        << "";
        // Each of the three ways to close, other than completing, answers with no condition at
        // all.
        QTest::newRow("close button") << "close" << false << ""
                                      << ""
                                      << "";
        QTest::newRow("click on the dimmed window") << "outside" << false << ""
                                                    << ""
                                                    << "";
        QTest::newRow("Esc") << "escape" << false << ""
                             << ""
                             << "";
    }
    void filterAnswers() {
        QFETCH(QString, action);
        QFETCH(bool, withCondition);
        QFETCH(QString, debtor);
        QFETCH(QString, mediator);
        QFETCH(QString, address);
        CaseFilterDialog *filter = openFilter(CaseStatus::doing, {QStringLiteral("赵建华"), QStringLiteral("周明远"),
                                                                  QStringLiteral("浙江省-杭州市-西湖区")});
        QVERIFY(filter);
        QTRY_VERIFY(wheelsShown(filter));

        QLineEdit *debtorEdit = filter->debtorField()->field();
        // Selecting everything first makes the insert replace the start value instead of being
        // added to it.
        if (action == QLatin1String("type")) {
            debtorEdit->selectAll();
            debtorEdit->insert(QStringLiteral("钱小梅"));  // as an input method commits it
        } else if (action == QLatin1String("empty")) {
            // Backspace on the whole selection empties the field; the answer must then carry
            // nullopt, not an empty string.
            debtorEdit->selectAll();
            QTest::keyClick(debtorEdit, Qt::Key_Backspace);
        } else if (action == QLatin1String("reset")) {
            // The cancel button clears the three fields. It neither answers nor closes the window,
            // as the checks below show.
            QTest::mouseClick(filter->buttons()->cancelButton(), Qt::LeftButton);
            QCOMPARE(filter->buttons()->cancelButton()->text(), QStringLiteral("重置"));
            QCOMPARE(filter->debtorField()->text(), QString());
            QCOMPARE(filter->mediatorField()->text(), QString());
            QCOMPARE(filter->addressField()->text(), QString());
            QVERIFY(!answered_);
            QVERIFY(dialog_);
        }

        if (action == QLatin1String("close")) {
            QTest::mouseClick(dialog_->findChild<QToolButton *>(QStringLiteral("rightWindowClose")), Qt::LeftButton);
        } else if (action == QLatin1String("outside")) {
            // Clicks near the overlay's top-left corner, which in this row counts as the dimmed
            // area outside the panel.
            QTest::mouseClick(dialog_, Qt::LeftButton, {}, QPoint(20, 20));
        } else if (action == QLatin1String("escape")) {
            QTest::keyClick(dialog_, Qt::Key_Escape);
        } else {
            // The other actions all end with the confirm button, whose text is checked first.
            QCOMPARE(filter->buttons()->confirmButton()->text(), QStringLiteral("完成"));
            QTest::mouseClick(filter->buttons()->confirmButton(), Qt::LeftButton);
        }
        // Polls until the callback has run, whichever way the window was closed.
        QTRY_VERIFY(answered_);
        QCOMPARE(condition_.has_value(), withCondition);
        if (withCondition) {
            // noneWhenEmpty turns the row's "" into nullopt, so an emptied or reset field must
            // come back as absent.
            QCOMPARE(condition_->debtorName, noneWhenEmpty(debtor));
            QCOMPARE(condition_->mediatorName, noneWhenEmpty(mediator));
            QCOMPARE(condition_->address, noneWhenEmpty(address));
        }
        QTRY_VERIFY(!dialog_);
    }

    // The wheel area's standard views: a failed load offers a retry, a tree without areas says so.
    void wheelAreaStates_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("noAreas");
        QTest::addColumn<QString>("title");
        QTest::newRow("failed load") << true << false << "加载失败";
        QTest::newRow("no areas") << false << true << "暂无可选的地址信息";
    }
    void wheelAreaStates() {
        QFETCH(bool, fails);
        QFETCH(bool, noAreas);
        QFETCH(QString, title);
        // The area tree request fails with status 500, so the default loader reports an error.
        if (fails) {
            server().setFault(areaTreePath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        }
        AreaListModel::Loader loader;
        // A loader that yields an empty list without asking the server, giving a tree with no
        // areas.
        if (noAreas) {
            loader = []() -> QCoro::Task<QList<AddressInfo>> { co_return QList<AddressInfo>(); };
        }
        CaseFilterDialog *filter = openFilter(CaseStatus::doing, {}, loader);
        QVERIFY(filter);
        // Looks for the visible ViewStateView with the expected title. The dialog can hold more
        // than one such view, so the title decides which one counts.
        const auto stateView = [filter, title]() -> ViewStateView * {
            for (ViewStateView *view : filter->findChildren<ViewStateView *>()) {
                if (view->isVisible() && view->title() == title) {
                    return view;
                }
            }
            return nullptr;
        };
        QTRY_VERIFY(stateView());
        // The wheels stay hidden while the state view is shown, but the text fields below remain.
        QVERIFY(!filter->chooser()->isVisible());
        QVERIFY(filter->debtorField()->isVisible());  // the fields stay usable
        if (fails) {
            // The failed view's button loads the tree again. The wheels appear only if that second
            // request is not hit by the fault.
            QTest::mouseClick(stateView()->button(), Qt::LeftButton);
            QTRY_VERIFY(wheelsShown(filter));
        }
    }

    void handOnLoadsTheMembersAndChoosesOne() {
        // Three cases are asked for, so three case-number chips are expected below.
        DistributeCasePage *page = openHandOn(casesInMediation(3));
        QVERIFY(page);
        // The member list must be requested with GET as soon as the window opens.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), membersPath));
        QTRY_VERIFY(isShown(page->mediatorField()));
        QCOMPARE(dialog_->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("案件转派"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("caseNumberTitle"))->text(), QStringLiteral("案件编号"));
        // The case-number band keeps the fixed height that the page class declares.
        QCOMPARE(page->caseNumberBand()->height(), DistributeCasePage::bandHeight);
        QCOMPARE(page->findChildren<QLabel *>(QStringLiteral("caseNumberChip")).size(), 3);
        QCOMPARE(page->mediatorField()->field()->placeholderText(), QStringLiteral("请选择调解员"));
        QVERIFY(page->mediatorField()->field()->isReadOnly());

        QTest::mouseClick(page->mediatorField()->field(), Qt::LeftButton);
        auto *sheet = window()->findChild<ActionListDialog *>();
        QVERIFY(sheet);
        QStringList names;
        // Collects the sheet's row texts. Both lists are sorted so the order the server returns
        // does not matter.
        for (int row = 0; row < sheet->list()->count(); ++row) {
            names.append(sheet->list()->item(row)->text());
        }
        names.sort();
        QStringList expected{QStringLiteral("周明远"), QStringLiteral("林清岚"), QStringLiteral("王建国")};
        expected.sort();
        QCOMPARE(names, expected);
        QTest::mouseClick(
            sheet->list()->viewport(), Qt::LeftButton, {},
            sheet->list()
                ->visualItemRect(sheet->list()->findItems(QStringLiteral("周明远"), Qt::MatchExactly).first())
                .center());
        QCOMPARE(page->mediatorField()->text(), QStringLiteral("周明远"));
        // The choice keeps the whole member, not only the name shown, so its id can be checked
        // against the demo data.
        QVERIFY(page->chosenMember());
        QCOMPARE(page->chosenMember()->id, DemoPeople::zhouId);
        // The sheet closes by itself once a member is chosen.
        QTRY_VERIFY(!window()->findChild<ActionListDialog *>());
    }

    void aFailedMemberLoadOffersARetry() {
        // The member list answers with status 500, so the page shows its error view instead of the
        // field.
        server().setFault(membersPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        DistributeCasePage *page = openHandOn(casesInMediation(1));
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->findChild<ViewStateView *>()));
        QVERIFY(!page->mediatorField()->isVisible());
        // Retrying requests the list again, and the field appears with members loaded.
        QTest::mouseClick(page->findChild<ViewStateView *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(isShown(page->mediatorField()));
        QVERIFY(!page->model().members().isEmpty());
    }

    // "保存" without a member, against a failing server, and when the hand-on succeeds.
    void saveHandsTheCasesOn_data() {
        // chooses picks a member before saving; fails makes the hand-on request answer 500; shown
        // is the expected start of a feedback entry; closes says whether the window goes away.
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no member") << false << false << "error:请选择调解员" << false;
        // Only the kind prefix is checked, because the error text comes from the failed request.
        QTest::newRow("server fails") << true << true << "error:" << false;
        QTest::newRow("handed on") << true << false << "success:转派成功" << true;
    }
    void saveHandsTheCasesOn() {
        QFETCH(bool, chooses);
        QFETCH(bool, fails);
        QFETCH(QString, shown);
        QFETCH(bool, closes);
        // Exactly two cases are needed, because the request body is compared with both ids.
        const QList<QPair<QString, QString>> numbers = casesInMediation(2);
        QCOMPARE(numbers.size(), 2);
        DistributeCasePage *page = openHandOn(numbers);
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->mediatorField()));
        if (chooses) {
            chooseMember(page, QStringLiteral("王建国"));
        }
        if (fails) {
            // The fault is set after the members have loaded, so only the hand-on request fails.
            server().setFault(handOnPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        }
        // Clears the request log so the checks below see only what the save sent.
        server().clearRecords();
        QCOMPARE(page->saveButton()->button()->text(), QStringLiteral("保存"));
        QTest::mouseClick(page->saveButton()->button(), Qt::LeftButton);

        // Feedback entries start with their kind, such as "error:" or "success:", so a match on
        // the prefix is enough.
        const auto shownYet = [this, shown] {
            for (const QString &entry : feedback_->shown) {
                if (entry.startsWith(shown)) {
                    return true;
                }
            }
            return false;
        };
        // On failure, prints every feedback entry joined with "|".
        QTRY_VERIFY2(shownYet(), qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        if (!chooses) {
            // Without a member the page reports an error locally and sends nothing to the hand-on
            // path.
            for (const QJsonValue &request : server().requests()) {
                QVERIFY(request.toObject().value(QStringLiteral("path")).toString() != handOnPath);
            }
        } else {
            QVERIFY(server().waitForRequest(QStringLiteral("POST"), handOnPath));
            // After the wait, the last recorded request is the hand-on, since nothing else is sent
            // after the save.
            const QJsonObject body = server().requests().last().toObject().value(QStringLiteral("body")).toObject();
            // caseIds keeps the order in which the cases were given to the window.
            QCOMPARE(body.value(QStringLiteral("caseIds")).toArray(), QJsonArray({numbers[0].first, numbers[1].first}));
            QCOMPARE(body.value(QStringLiteral("mediatorId")).toString(), DemoPeople::wangId);
            QCOMPARE(body.value(QStringLiteral("mediatorName")).toString(), QStringLiteral("王建国"));
            QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("dismiss")));  // the progress overlay went away
        }
        // Only a successful hand-on closes the window, answering true. In the other rows the
        // window stays open and gives no answer.
        if (closes) {
            QTRY_VERIFY(!dialog_);
            QCOMPARE(closedWith_, std::optional(true));
        } else {
            QVERIFY(dialog_ && dialog_->isVisible());
            QVERIFY(!closedWith_);
        }
    }

    // The window can go while its request is still out; the late answer touches nothing that is gone.
    void closingMidRequest_data() {
        QTest::addColumn<bool>("duringSave");
        QTest::newRow("members loading") << false;
        QTest::newRow("hand-on running") << true;
    }
    void closingMidRequest() {
        QFETCH(bool, duringSave);
        // A 1000 ms delay keeps the request open while the window is being closed.
        const QJsonObject slow{{QStringLiteral("delayMs"), 1000}};
        // In the loading row, the member list is the slow request. In the save row, the members
        // load normally and only the hand-on is delayed.
        if (!duringSave) {
            server().setFault(membersPath, slow, 1);
        }
        DistributeCasePage *page = openHandOn(casesInMediation(1));
        QVERIFY(page);
        if (duringSave) {
            QTRY_VERIFY(isShown(page->mediatorField()));
            chooseMember(page, QStringLiteral("周明远"));
            server().setFault(handOnPath, slow, 1);
            QTest::mouseClick(page->saveButton()->button(), Qt::LeftButton);
        }
        // A weak pointer does not keep the model alive, so expired() shows when its last owner has
        // let it go.
        const std::weak_ptr<BaseModel> model = page->model().shared_from_this();
        // Closing waits until the slow request has reached the server, so the window really goes
        // while that request is still open.
        QVERIFY(server().waitForRequest(duringSave ? QStringLiteral("POST") : QStringLiteral("GET"),
                                        duringSave ? handOnPath : membersPath));
        QTest::mouseClick(dialog_->findChild<QToolButton *>(QStringLiteral("rightWindowClose")), Qt::LeftButton);
        QTRY_VERIFY(!dialog_);
        // Closing mid-request still answers false.
        QCOMPARE(closedWith_, std::optional(false));
        QTRY_VERIFY(model.expired());  // its last request has ended
        // The late answer must not show the success message after the window is gone.
        QVERIFY(!feedback_->shown.contains(QStringLiteral("success:转派成功")));
    }

    // Closing the window after the members have loaded, without saving, answers false.
    void closingTheHandOnWindowAnswersFalse() {
        DistributeCasePage *page = openHandOn(casesInMediation(1));
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->mediatorField()));
        QTest::mouseClick(dialog_->findChild<QToolButton *>(QStringLiteral("rightWindowClose")), Qt::LeftButton);
        QTRY_VERIFY(!dialog_);
        QCOMPARE(closedWith_, std::optional(false));
    }
};

// QTEST_MAIN builds main() to run every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCaseWindows)
#include "tst_case_windows.moc"
