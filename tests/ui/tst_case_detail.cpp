/*
 * Runs Qt Test cases against a dev server for the external-mediation case screens: the update form
 * that submits agreements and repayments, the case detail page, the instalment and payee choosers,
 * and the info and subsidy sections. Before each test, init resets the fixture, signs a user in
 * and builds a fresh window and feedback recorder. Each test seeds a case through the dev
 * endpoint, loads it as the list would, and opens a page on it. It then drives the widgets and
 * checks two things: the requests the server recorded and the messages the feedback recorder
 * caught. cleanup tears the window down before the fixture is checked.
 */
#include "manager/storage_keys.h"
#include "net/service/address_service.h"
#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/select_organization.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/choice_box.h"
#include "ui/components/counted_text_edit.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/case_info_section.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/case/external_mediate_update_page.h"
#include "ui/pages/case/external_mediation_detail_page.h"
#include "ui/pages/case/installment_method_picker.h"
#include "ui/pages/case/instalment_schedule_preview.h"
#include "ui/pages/case/subsidy_rule_section.h"
#include "view_model/case/external_mediate_update_model.h"
#include "view_model/case/external_mediation_info_model.h"
#include "view_model/file/file_bulk_upload_controller.h"
#include "view_model/organization/company_select_model.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Registers the enum with Qt's meta-type system so QTest::addColumn and QFETCH can carry
// ExternalMediationStatus values through data rows.
Q_DECLARE_METATYPE(ExternalMediationStatus)

namespace {

// Every seeded case is added under this organization, and committeeSelected preselects it, so
// pages and direct service calls act for the same company.
const QString committeeId = DemoPeople::committeeId;
// Request paths used with requestCount, lastBodyText and setFault; historyPath ends in a slash
// because the case id is appended to it.
const QString submitPath = QStringLiteral("/order-service/personMediate/submit");
const QString remarkPath = QStringLiteral("/order-service/personMediate/mediateContent");
const QString historyPath = QStringLiteral("/order-service/personMediate/findRecordByCaseId/");
const QString uploadPath = QStringLiteral("/file-service/file/upload");

// Identifiers the dev server answers for a seeded case: caseId keys every lookup, and caseNo is
// sent in submissions.
struct NewCase {
    QString caseId;
    QString caseNo;
};

// Null-safe check; isVisible is true only when the widget and all of its ancestors are shown.
bool isShown(const QWidget *widget) { return widget && widget->isVisible(); }

// Uses isVisibleTo on the root's window, not isVisible, so a section that was never shown still
// reports the labels it would show. For a parentless CaseInfoSection, window() is the section
// itself.
QStringList labelTexts(const QWidget *root) {
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root->window())) {
            texts.append(label->text());
        }
    }
    return texts;
}

// Substring match over the visible labels, so "1234.5元" is found inside a longer label. Returns
// false when there are no labels.
bool containsText(const QWidget *root, const QString &text) {
    for (const QString &shown : labelTexts(root)) {
        if (shown.contains(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Qt Test runs each private slot as a test, wrapping it in init and cleanup; a slot ending in
// _data supplies the rows of the test of the same name.
class TestCaseDetail : public QObject {
    Q_OBJECT

private:
    // Owns the dev server process; initTestCase, init and cleanup pass through to it.
    DevServerFixture fixture_;
    // Rebuilt in each init; pages are pushed into its stack or parented to its window.
    std::unique_ptr<TestWindow> window_;
    // Collects each message shown to the user in `shown`, which the tests compare as "kind:text"
    // strings such as "error:…" or "dismiss".
    std::unique_ptr<RecordingFeedback> feedback_;
    // The signed-in user's JSON from signIn; its id and employeeName become the mediator and
    // lawyer fields of seeded cases and submissions.
    QJsonObject user_;

    DevServerProcess &server() { return fixture_.server(); }
    QWidget *window() const { return window_->window.get(); }

    // Builds a new model on each call with the committee already selected.
    static std::shared_ptr<CompanySelectModel> committeeSelected() { return organizationsWithSelected(committeeId); }

    // Seeds one case with the given status through the dev endpoint and makes the signed-in user
    // its mediator so that user's lookups find it. Only the first entry of the returned array is
    // read, so the server must answer at least one.
    NewCase addCase(const QString &status) {
        const QJsonArray added = server()
                                     .call("POST", QStringLiteral("/dev/cases/add"),
                                           {{QStringLiteral("companyId"), committeeId},
                                            {QStringLiteral("status"), status},
                                            {QStringLiteral("mediatorId"), user_.value(QStringLiteral("id"))}})
                                     .toArray();
        const QJsonObject first = added.first().toObject();
        return {first.value(QStringLiteral("caseId")).toString(), first.value(QStringLiteral("caseNo")).toString()};
    }

    // The case as the list shows it.
    ExternalMediationInfo listCase(const NewCase &added) {
        // Asks for the case as the signed-in user, then overwrites caseId with the seeded id so
        // that pages built from this info always carry it, whatever the answer holds.
        ExternalMediationInfo info = TestAwait::waitFor(MediateService::instance().getExternalMediationDetail(
            added.caseId, user_.value(QStringLiteral("id")).toString(), QStringLiteral("-1")));
        info.caseId = added.caseId;
        return info;
    }

    // Pushes with no transition, so the page is in the stack at once and QTRY checks can start
    // polling it.
    ExternalMediationDetailPage *openDetail(const ExternalMediationInfo &info) {
        auto *page = new ExternalMediationDetailPage(info, committeeSelected(), CaseRoutes::services());
        window_->stack->push(page, PageStack::Transition::none);
        return page;
    }

    // A loaded detail alone is not enough; the model must also have stopped working, or later
    // assertions could race a reload.
    static bool detailLoaded(ExternalMediationDetailPage *page) {
        return page->model().detail().has_value() && !page->model().isBusy();
    }

    // Parents the form to the test window and gives it a fixed size before showing it. Each test
    // deletes the page itself when done.
    ExternalMediateUpdatePage *openUpdate(const ExternalMediationInfo &info) {
        auto *page = new ExternalMediateUpdatePage(info, committeeSelected(), MediateService::instance());
        page->setParent(window());
        page->resize(700, 760);
        page->show();
        return page;
    }

    // The payee list must be loaded before setPayee(0) can pick an entry, so every form test waits
    // on this first.
    static bool formReady(ExternalMediateUpdatePage *page) {
        return !page->model().isBusy() && !page->model().payees().isEmpty();
    }

    // The JSON text of the last request to `path` the devserver received.
    QByteArray lastBodyText(const QString &path) {
        // A path that received no request yields an empty object and so an empty body, which then
        // fails the comparison instead of dereferencing an empty optional.
        return server().lastRequest(path).value_or(QJsonObject()).value(QStringLiteral("bodyText")).toString().toUtf8();
    }

    // Each matching request adds the bool result as 0 or 1. The path is matched as a prefix, so
    // historyPath plus a case id counts only that case's lookups. Two POSTs to submitPath give 2.
    int requestCount(const QString &method, const QString &pathPrefix) {
        int count = 0;
        for (const QJsonValue &value : server().requests()) {
            const QJsonObject request = value.toObject();
            count += request.value(QStringLiteral("method")).toString() == method &&
                     request.value(QStringLiteral("path")).toString().startsWith(pathPrefix);
        }
        return count;
    }

    // Fills the agreement form: 12 instalments, the first payee, the amount and the 31st of a month.
    static void fillAgreement(ExternalMediateUpdatePage *page, const QString &amount, const QDate &deadline) {
        // false selects the agreement type. With 12 instalments the mode field later reads
        // "分期还款/12期", as refusedSubmissionKeepsTheForm checks.
        page->setSubmitType(false);
        page->setInstalmentCount(12);
        page->setPayee(0);
        page->amountField()->field()->setText(amount);
        page->setDate(deadline);
    }

    // The account is typed key by key so the field regroups it as a user would see it: the 13
    // digits "6222021234567" become "6222 0212 3456 7". The amount and date are fixed because
    // tests compare them in the body.
    static void fillRepaymentByBank(ExternalMediateUpdatePage *page, const QString &account) {
        page->setSubmitType(true);
        page->setPaymentMode(PaymentModeEnum::bank);
        QTest::keyClicks(page->accountField()->field(), account);
        page->setPayee(0);
        page->amountField()->field()->setText(QStringLiteral("1200.5"));
        page->setDate(QDate(2026, 12, 31));
    }

    // An agreement stored and approved, as the organization's review would do it.
    void agreeAndApprove(const NewCase &added) {
        // Goes through the model directly, with no page, so the agreement is stored without any
        // UI.
        auto model = std::make_shared<ExternalMediateUpdateModel>(added.caseId, committeeSelected()->selectedCompany(),
                                                                  MediateService::instance());
        RepaymentInfo agreement;
        // One instalment due on the 31st; the payee is party A, taken from the case's own payee
        // list.
        agreement.instalmentCount = 1;
        agreement.instalmentDate = 31;
        agreement.agreedRepaymentAmount = 3000;
        agreement.agreedRepaymentDate = QStringLiteral("2027-01-31");
        const RepaymentChannel channel =
            TestAwait::waitFor(MediateService::instance().getExternalMediatePayeeList(added.caseId));
        agreement.repaymentChannel = QStringLiteral("1");
        agreement.repaymentCompanyId = channel.partyACoId;
        agreement.repaymentCompanyName = channel.partyACoName;
        const ExternalMediateUpdateModel::SubmitResult stored = TestAwait::waitFor(
            model->submit({}, added.caseNo, ExternalMediationStatus::repaymentAgreement, agreement));
        // QVERIFY2 leaves only this helper; the calling test goes on with a recorded failure. The
        // message lists the recorded feedback so the model's complaint appears in the log.
        QVERIFY2(stored.reviewId, qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        // The dev endpoint approves the stored agreement, so later repayments are made against an
        // approved agreement.
        server().call("POST", QStringLiteral("/dev/cases/review"),
                      {{QStringLiteral("reviewId"), *stored.reviewId}, {QStringLiteral("approve"), true}});
    }

    // A repayment by bank transfer to party A, sent as another client would; answers the review id.
    QString submitRepayment(const NewCase &added, double amount, const QDate &day) {
        // Builds the same parameter the form would send, but skips the form, so a second update
        // can already exist when a page opens.
        const RepaymentChannel channel =
            TestAwait::waitFor(MediateService::instance().getExternalMediatePayeeList(added.caseId));
        const Company committee = *committeeSelected()->selectedCompany();
        ExternalMediateUpdateParam param;
        param.caseId = added.caseId;
        param.caseNo = added.caseNo;
        param.lawyerId = user_.value(QStringLiteral("id")).toString();
        param.lawyerName = user_.value(QStringLiteral("employeeName")).toString();
        param.lawyerCoId = committee.id;
        param.lawyerCoName = committee.companyName;
        param.submitType = ExternalMediationStatus::repayment;
        param.repaymentInfoDto.repaymentAmount = amount;
        param.repaymentInfoDto.repaymentDate = day.toString(QStringLiteral("yyyy-MM-dd"));
        param.repaymentInfoDto.paymentMode = PaymentModeEnum::bank;
        // The card number is given in its grouped form, matching what the form sends for the same
        // digits.
        param.repaymentInfoDto.paymentBankCardNo = QStringLiteral("6222 0212 3456 7");
        param.repaymentInfoDto.repaymentChannel = QStringLiteral("1");
        param.repaymentInfoDto.repaymentCompanyId = channel.partyACoId;
        param.repaymentInfoDto.repaymentCompanyName = channel.partyACoName;
        // The receipt names an upload id that no real upload produced; only the annex entry in the
        // request matters here.
        FileUploadInfo receipt;
        receipt.fileId = QStringLiteral("demo-repayment-receipt");
        receipt.fileName = QStringLiteral("回单.png");
        receipt.fileSuffix = QStringLiteral("png");
        param.proveAnnexList = {CaseAnnex::ofUpload(receipt, CaseAnnexSubtype::externalMediationRepayment)};
        // Returns whatever the service answers. lostAnswerBesideAnOlderUpdate asserts it is
        // non-empty and later withdraws it by that id.
        return TestAwait::waitFor(MediateService::instance().externalMediateUpdate(param));
    }

    // True when any recorded message contains the text; used to assert that a phrase appears in no
    // message at all.
    static bool feedbackMentions(const QStringList &shown, const QString &text) {
        return std::any_of(shown.begin(), shown.end(), [&text](const QString &entry) { return entry.contains(text); });
    }

    // Gives the window the keyboard, as a user's window has it.
    void activateWindow() {
        // QApplication::focusWidget stays null while the window is inactive, so the keyboard test
        // needs the window active before it checks focus.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // Writes a 40×30 PNG into the caller's temporary directory and hands it to the page's upload
    // controller. The directory must outlive the upload, so callers keep it until the page is
    // gone.
    QString uploadProof(ExternalMediateUpdatePage *page, const QTemporaryDir &dir) {
        const QString path = writeTestFile(dir, QStringLiteral("回单.png"), pngBytes(QSize(40, 30)));
        page->uploads()->addFile(path);
        return path;
    }

private Q_SLOTS:
    // Runs once before all tests; if it fails, Qt Test skips the whole class.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    // The fixture is reset before signing in, and user_ must be set before addCase reads its id.
    // Feedback is new for every test, so no messages leak between tests.
    void init() {
        fixture_.init();
        user_ = fixture_.signIn();
        window_ = std::make_unique<TestWindow>(QSize(1300, 800));
        feedback_ = std::make_unique<RecordingFeedback>();
    }

    void cleanup() {
        // The window, and every page in it, goes before the feedback recorder and the fixture
        // check, so no page outlives the objects it reports to.
        window_.reset();
        feedback_.reset();
        QVERIFY(fixture_.cleanup());
    }

    // ---- the update form ----

    // Each check stops the submission at the first gap, with its own message, and nothing is sent.
    void submitChecksInOrder_data() {
        // Each row fills fields in the form's order up to `filled` and expects the first missing
        // one to be named. For "amount zero", mode, payee and amount "0" are set, so the amount
        // check fires before the date check. For "date", amount "100" passes and no date is set.
        QTest::addColumn<bool>("repayment");
        QTest::addColumn<int>("filled");  // fields filled in the form's order: mode, payee, amount, date
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("agreement mode") << false << 0 << "" << "error:请选择结清方式";
        QTest::newRow("repayment mode") << true << 0 << "" << "error:请选择还款方式";
        QTest::newRow("payee") << false << 1 << "" << "error:请选择收款方";
        QTest::newRow("amount empty") << false << 2 << "" << "error:请输入协议结清额";
        QTest::newRow("amount zero") << false << 3 << "0" << "error:请输入协议结清额";
        QTest::newRow("repayment amount zero") << true << 3 << "0.00" << "error:请输入还款金额";
        QTest::newRow("date") << false << 3 << "100" << "error:请选择协议结清期限";
        QTest::newRow("repayment date") << true << 3 << "100" << "error:请选择还款日期";
        // With all four fields filled, a repayment still lacks its proof, and that check reports
        // at info level rather than error.
        QTest::newRow("repayment proof") << true << 4 << "100" << "info:请上传还款凭证";
    }
    void submitChecksInOrder() {
        QFETCH(bool, repayment);
        QFETCH(int, filled);
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        // Every row seeds its own case, so the server holds no earlier submission for it.
        ExternalMediateUpdatePage *page = openUpdate(listCase(addCase(QStringLiteral("doing"))));
        QTRY_VERIFY(formReady(page));
        page->setSubmitType(repayment);
        if (filled >= 1) {
            // The first field differs by type: repayment needs a payment mode, agreement needs an
            // instalment count.
            repayment ? page->setPaymentMode(PaymentModeEnum::cash) : page->setInstalmentCount(1);
        }
        if (filled >= 2) {
            page->setPayee(0);
        }
        if (filled >= 3) {
            page->amountField()->field()->setText(amount);
        }
        if (filled >= 4) {
            page->setDate(QDate(2026, 12, 1));
        }
        // Cleared so that exactly one message, the one from this click, is compared; a single
        // entry shows the checks stop at the first gap.
        feedback_->shown.clear();
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QCOMPARE(feedback_->shown, QStringList{expected});
        QVERIFY(!page->isSubmitting());
        // Zero submit POSTs shows the failed check blocked the request, not just the message.
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 0);
        // The page is parented to the window, so it is deleted here to keep it out of later rows.
        delete page;
    }

    // A proof still uploading holds the submission back with its own message.
    void uploadStillRunningHoldsTheSubmission() {
        ExternalMediateUpdatePage *page = openUpdate(listCase(addCase(QStringLiteral("doing"))));
        QTRY_VERIFY(formReady(page));
        fillAgreement(page, QStringLiteral("100"), QDate(2027, 12, 31));
        // Holds the next upload request for three seconds, so the proof is still uploading when
        // confirm is clicked.
        server().setFault(uploadPath, {{QStringLiteral("delayMs"), 3000}}, 1);
        QTemporaryDir dir;
        uploadProof(page, dir);
        // Waits until the server has the upload request, which proves the upload is in flight
        // before the click.
        QTRY_VERIFY(server().waitForRequest(QStringLiteral("POST"), uploadPath));
        feedback_->shown.clear();
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QCOMPARE(feedback_->shown, QStringList{QStringLiteral("info:正在上传司法公证，请稍后再试")});
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 0);
        // The delayed upload is allowed to finish before the page is deleted.
        QTRY_VERIFY(page->uploads()->isUploadComplete());
        delete page;
    }

    // An agreement in twelve instalments due on the 31st: the form's texts, the schedule preview
    // and the exact body sent, then the review of what was stored.
    void agreementInTwelveInstalments() {
        const NewCase added = addCase(QStringLiteral("doing"));
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        // Fetched separately to learn party A's name, which the payee field must show after
        // setPayee(0).
        const RepaymentChannel channel =
            TestAwait::waitFor(MediateService::instance().getExternalMediatePayeeList(added.caseId));

        page->setInstalmentCount(12);
        QCOMPARE(page->modeField()->text(), QStringLiteral("分期还款/12期"));
        page->setPayee(0);
        QCOMPARE(page->payeeField()->text(), channel.partyACoName);
        QTest::keyClicks(page->amountField()->field(), QStringLiteral("36000"));
        page->setDate(QDate(2027, 12, 31));
        QCOMPARE(page->dateField()->text(), QStringLiteral("2027-12-31"));
        QVERIFY(isShown(page->schedulePreview()));
        // One preview row per instalment: 12 rows for 12 instalments.
        QCOMPARE(page->schedulePreview()->table()->rowCount(), 12);
        QVERIFY(isShown(page->schedulePreview()->estimateNote()));
        QVERIFY(page->schedulePreview()->estimateNote()->text().contains(QStringLiteral("按等额估算，仅供参考")));

        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), submitPath));
        // The review page appears only after a successful answer, so polling for it waits out the
        // submission.
        QTRY_VERIFY(page->reviewDetail());
        QVERIFY(feedback_->shown.contains(QStringLiteral("success:更新成功")));

        const Company committee = *committeeSelected()->selectedCompany();
        // Byte-exact comparison, so key order, nulls, empty strings and number formatting all
        // count. An agreement sends submitType 1 and, with 12 instalments, repaymentMode "2". The
        // committee name is optional, so it falls back to an empty string.
        const QByteArray expected =
            QStringLiteral(
                R"({"caseId":"%1","caseNo":"%2","lawyerId":"%3","lawyerName":"%4","lawyerCoId":"%5","lawyerCoName":"%6",)"
                R"("submitType":1,"repaymentInfoDto":{"instalmentCount":12,"instalmentDate":31,)"
                R"("agreedRepaymentAmount":36000,"agreedRepaymentDate":"2027-12-31","settleCertificateUrl":"",)"
                R"("creditorName":"","repaymentAmount":0,"repaymentDate":null,"paymentBankCardNo":null,)"
                R"("paymentMode":null,"repaymentMode":"2","repaymentCompanyId":"%7","repaymentCompanyName":"%8",)"
                R"("repaymentChannel":"1"},"proveAnnexList":[]})")
                .arg(added.caseId, added.caseNo, user_.value(QStringLiteral("id")).toString(),
                     user_.value(QStringLiteral("employeeName")).toString(), committee.id,
                     committee.companyName.value_or(QString()), channel.partyACoId, channel.partyACoName)
                .toUtf8();
        QCOMPARE(lastBodyText(submitPath), expected);

        // The form exposes its review page as a plain widget; the cast checks its type and gives
        // access to the cancel button.
        auto *review = qobject_cast<CaseReviewDetailPage *>(page->reviewDetail());
        QVERIFY(review);
        // The review page loads its own data, so its status text is polled.
        QTRY_VERIFY(containsText(review, QStringLiteral("审核中")));
        QVERIFY(containsText(review, QStringLiteral("等待时间")));
        QVERIFY(isShown(review->cancelButton()));
        QCOMPARE(review->cancelButton()->text(), QStringLiteral("取消申请"));
        delete page;
    }

    // A repayment by bank: thirteen digits shown and sent in groups of four, with its proof.
    void repaymentByBankWithRegroupedAccount() {
        const NewCase added = addCase(QStringLiteral("doing"));
        // The case first gets an approved agreement, then the repayment is filled in on top of it.
        agreeAndApprove(added);
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        fillRepaymentByBank(page, QStringLiteral("6222021234567"));
        QCOMPARE(page->accountField()->text(), QStringLiteral("6222 0212 3456 7"));
        QTemporaryDir dir;
        uploadProof(page, dir);
        // The proof check refuses a repayment whose upload list is empty or unfinished (see the
        // "repayment proof" row), so both conditions are awaited.
        QTRY_VERIFY(page->uploads()->isUploadComplete() && !page->uploads()->uploadInfoList().isEmpty());

        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), submitPath));
        QTRY_VERIFY2(page->reviewDetail(), qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        const QJsonObject body = QJsonDocument::fromJson(lastBodyText(submitPath)).object();
        // A repayment sends submitType 2, where the agreement body above sends 1.
        QCOMPARE(body.value(QStringLiteral("submitType")).toInt(), 2);
        const QJsonObject info = body.value(QStringLiteral("repaymentInfoDto")).toObject();
        QCOMPARE(info.value(QStringLiteral("paymentBankCardNo")).toString(), QStringLiteral("6222 0212 3456 7"));
        QCOMPARE(info.value(QStringLiteral("paymentMode")).toString(), QStringLiteral("1"));
        QCOMPARE(info.value(QStringLiteral("repaymentAmount")).toDouble(), 1200.5);
        QCOMPARE(info.value(QStringLiteral("repaymentDate")).toString(), QStringLiteral("2026-12-31"));
        // The body carries the repayment date as the agreed date too, and instalmentDate 31 from
        // its day of month.
        QCOMPARE(info.value(QStringLiteral("agreedRepaymentDate")).toString(), QStringLiteral("2026-12-31"));
        QCOMPARE(info.value(QStringLiteral("instalmentDate")).toInt(), 31);
        const QJsonArray annexes = body.value(QStringLiteral("proveAnnexList")).toArray();
        QCOMPARE(annexes.size(), 1);
        // The test expects these type and subtype codes for the uploaded proof.
        QCOMPARE(annexes.first().toObject().value(QStringLiteral("type")).toString(), QStringLiteral("3"));
        QCOMPARE(annexes.first().toObject().value(QStringLiteral("subtype")).toString(), QStringLiteral("302"));
        delete page;
    }

    // Switching to an agreement after choosing a bank transfer clears the mode and the account;
    // the payee, amount and date stay, and no payment mode is sent.
    void switchingTypeAfterBank() {
        const NewCase added = addCase(QStringLiteral("doing"));
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        fillRepaymentByBank(page, QStringLiteral("6222021234567"));
        // Clicked as a user would rather than via setSubmitType, so the choice widget's own
        // handler does the clearing.
        QTest::mouseClick(page->agreementChoice(), Qt::LeftButton);
        QVERIFY(!page->isRepayment());
        QVERIFY(page->agreementChoice()->isChecked());
        QVERIFY(!page->repaymentChoice()->isChecked());
        QCOMPARE(page->modeField()->text(), QString());
        QCOMPARE(page->modeField()->field()->placeholderText(), QStringLiteral("请选择结清方式"));
        // The account field hides for an agreement and is emptied, so a bank number can't travel
        // with it.
        QVERIFY(!isShown(page->accountField()));
        QCOMPARE(page->accountField()->text(), QString());
        QCOMPARE(page->amountField()->text(), QStringLiteral("1200.5"));
        QCOMPARE(page->dateField()->text(), QStringLiteral("2026-12-31"));
        QVERIFY(!page->payeeField()->text().isEmpty());

        // The mode was cleared by the switch, so a count is picked again; without it, the mode
        // check would stop the submission.
        page->setInstalmentCount(1);
        QCOMPARE(page->modeField()->text(), QStringLiteral("一次性还款/1期"));
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), submitPath));
        QTRY_VERIFY(page->reviewDetail());
        const QJsonObject info = QJsonDocument::fromJson(lastBodyText(submitPath))
                                     .object()
                                     .value(QStringLiteral("repaymentInfoDto"))
                                     .toObject();
        // paymentMode is sent as JSON null, not omitted, and one instalment gives repaymentMode
        // "1".
        QVERIFY(info.value(QStringLiteral("paymentMode")).isNull());
        QCOMPARE(info.value(QStringLiteral("repaymentMode")).toString(), QStringLiteral("1"));
        QCOMPARE(info.value(QStringLiteral("instalmentCount")).toInt(), 1);
        QCOMPARE(info.value(QStringLiteral("agreedRepaymentAmount")).toDouble(), 1200.5);
        delete page;
    }

    // The answer to a stored submission is lost: the form says so, checks the history, shows the
    // stored update's review and never sends it a second time.
    void lostAnswerIsNotSentTwice() {
        const NewCase added = addCase(QStringLiteral("doing"));
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        fillAgreement(page, QStringLiteral("5000"), QDate(2027, 6, 30));
        // For the next submission only, the server stores the update but drops its answer.
        server().setFault(submitPath, {{QStringLiteral("body"), QStringLiteral("drop")}}, 1);

        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        // Clicks while the submission runs do nothing.
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        // The second click and this direct submit() both land while the first request is pending;
        // the single POST counted at the end shows both were ignored.
        page->submit();
        // After the lost answer, the form queries the case's update history instead of resending.
        QVERIFY2(server().waitForRequest(QStringLiteral("GET"), historyPath + added.caseId),
                 qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        // Finding the stored update in the history opens its review page, just as a normal answer
        // would.
        QTRY_VERIFY(page->reviewDetail());
        QVERIFY(feedback_->shown.contains(QStringLiteral("error:网络异常，提交结果未知，正在核对更新记录")));
        // Once the review page is shown, submit() sends nothing more.
        page->submit();
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 1);
        delete page;
    }

    // A repayment whose answer is lost while an older repayment of the case is still under review: the
    // server refused the new one, so the older review is never taken for it, even when it reports the
    // same. The form says that the outcome is unknown (never that nothing was stored), checks again
    // when asked, and only after that check lets the form be sent again.
    void lostAnswerBesideAnOlderUpdate_data() {
        QTest::addColumn<double>("olderAmount");
        // The "same repayment" row gives the older update the form's own amount, so a match by
        // amount alone would be wrong here.
        QTest::newRow("another amount") << 1000.0;
        QTest::newRow("the same repayment") << 1200.5;
    }
    void lostAnswerBesideAnOlderUpdate() {
        QFETCH(double, olderAmount);
        const NewCase added = addCase(QStringLiteral("doing"));
        agreeAndApprove(added);
        // Stored directly, so this older update is waiting for review when the form is submitted.
        const QString older = submitRepayment(added, olderAmount, QDate(2026, 12, 31));
        QVERIFY(!older.isEmpty());
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        fillRepaymentByBank(page, QStringLiteral("6222021234567"));
        QTemporaryDir dir;
        uploadProof(page, dir);
        QTRY_VERIFY(page->uploads()->isUploadComplete() && !page->uploads()->uploadInfoList().isEmpty());
        // The drop applies to the one submission below, and the request log is cleared so counts
        // start from here.
        server().setFault(submitPath, {{QStringLiteral("body"), QStringLiteral("drop")}}, 1);
        server().clearRecords();
        QPushButton *confirm = page->buttons()->confirmButton();

        QTest::mouseClick(confirm, Qt::LeftButton);
        // Submitting is set synchronously by the click and cleared when the history check ends.
        QVERIFY(page->isSubmitting());
        QTRY_VERIFY(!page->isSubmitting());
        const QString shown = feedback_->shown.join(QLatin1Char('|'));
        QVERIFY2(!page->reviewDetail(), qPrintable(shown));
        QVERIFY2(!feedback_->shown.contains(QStringLiteral("success:更新成功")), qPrintable(shown));
        QVERIFY2(!feedbackMentions(feedback_->shown, QStringLiteral("未被保存")), qPrintable(shown));
        QVERIFY(feedback_->shown.contains(QStringLiteral("error:网络异常，提交结果未知，正在核对更新记录")));
        QVERIFY(isShown(page->lostSubmissionNotice()));
        QVERIFY(page->lostSubmissionNotice()->text().contains(QStringLiteral("结果未知")));
        // The confirm button now runs a new check of the history instead of submitting.
        QCOMPARE(confirm->text(), QStringLiteral("核对提交结果"));
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 1);

        // Asked for, the check looks again and sends nothing; still not found, the form may be sent.
        server().clearRecords();
        // This click only looks up the history, so no POST is recorded.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), historyPath + added.caseId));
        QTRY_VERIFY(!page->isSubmitting());
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 0);
        QVERIFY(!page->reviewDetail());
        QVERIFY(feedback_->shown.contains(QStringLiteral("info:再次核对仍未找到上次提交，可以重新提交")));
        QVERIFY(!isShown(page->lostSubmissionNotice()));
        QCOMPARE(confirm->text(), QStringLiteral("提交"));

        // Once the older repayment is withdrawn, the same form is sent and stored.
        TestAwait::waitFor(MediateService::instance().externalMediateCancelReview(older, added.caseId,
                                                                                  ExternalMediationStatus::repayment));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY2(page->reviewDetail(), qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        // Records were cleared at the second check, so this single POST is the resend.
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 1);
        // The review shown belongs to the new submission, not the withdrawn older one.
        QVERIFY(qobject_cast<CaseReviewDetailPage *>(page->reviewDetail())->reviewId() != older);
        delete page;
    }

    // A refused submission keeps everything typed and may be sent again.
    void refusedSubmissionKeepsTheForm() {
        const NewCase added = addCase(QStringLiteral("doing"));
        ExternalMediateUpdatePage *page = openUpdate(listCase(added));
        QTRY_VERIFY(formReady(page));
        fillAgreement(page, QStringLiteral("5000"), QDate(2027, 6, 30));
        // Only the next submission is answered with code 500 and this message, which the form
        // shows as an error.
        server().setFault(submitPath,
                          {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("审核通道繁忙")}}, 1);
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("error:审核通道繁忙")));
        QTRY_VERIFY(!page->isSubmitting());
        QVERIFY(!page->reviewDetail());
        // The typed fields survive the refusal; the mode text comes from fillAgreement's 12
        // instalments.
        QCOMPARE(page->modeField()->text(), QStringLiteral("分期还款/12期"));
        QCOMPARE(page->amountField()->text(), QStringLiteral("5000"));
        QCOMPARE(page->dateField()->text(), QStringLiteral("2027-06-30"));

        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(page->reviewDetail());
        // Two POSTs: the refused one and the accepted resend.
        QCOMPARE(requestCount(QStringLiteral("POST"), submitPath), 2);
        delete page;
    }

    // The form's choosers from the keyboard: Enter or Space opens them, the arrows move, Enter chooses.
    void choosersFromTheKeyboard() {
        ExternalMediateUpdatePage *page = openUpdate(listCase(addCase(QStringLiteral("doing"))));
        QTRY_VERIFY(formReady(page));
        // Keyboard events and focus checks need an active window.
        activateWindow();

        page->modeField()->field()->setFocus();
        QTest::keyClick(page->modeField()->field(), Qt::Key_Return);
        // The picker is found as a child of the window; QPointer turns null once it is destroyed.
        QPointer<InstallmentMethodPicker> picker = window()->findChild<InstallmentMethodPicker *>();
        QVERIFY(picker);
        QCOMPARE(QApplication::focusWidget(), picker->kinds());
        QTest::keyClick(picker->kinds(), Qt::Key_Down);
        // Moving to the instalment kind fills the count list with 99 entries, where the one-off
        // kind has one.
        QCOMPARE(picker->counts()->count(), 99);
        QTest::keyClick(picker->kinds(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), picker->counts());
        QTest::keyClick(picker->counts(), Qt::Key_Down);
        QTest::keyClick(picker->counts(), Qt::Key_Down);
        // Row r stands for r+2 instalments (row 10 is 12 in instalmentChooser), so the count is
        // read back from the highlighted row, not assumed.
        const int count = picker->counts()->currentRow() + 2;
        QTest::keyClick(picker->counts(), Qt::Key_Return);
        QTRY_VERIFY(!picker);
        QCOMPARE(page->modeField()->text(), QStringLiteral("分期还款/%1期").arg(count));
        QCOMPARE(page->repaymentInfo().instalmentCount, count);

        // Space opens the payee sheet, and Return picks its first entry, the first payee.
        QTest::keyClick(page->payeeField()->field(), Qt::Key_Space);
        QPointer<ActionListDialog> sheet = window()->findChild<ActionListDialog *>();
        QVERIFY(sheet);
        QCOMPARE(QApplication::focusWidget(), sheet->list());
        QTest::keyClick(sheet->list(), Qt::Key_Return);
        QTRY_VERIFY(!sheet);
        QCOMPARE(page->payeeField()->text(), page->model().payees().first().companyName);

        QTest::keyClick(page->repaymentChoice(), Qt::Key_Space);
        QVERIFY(page->isRepayment());
        // The accessibility state must expose both choices as checkable, with only the repayment
        // one checked.
        const QAccessible::State repaymentBox = QAccessible::queryAccessibleInterface(page->repaymentChoice())->state();
        const QAccessible::State agreementBox = QAccessible::queryAccessibleInterface(page->agreementChoice())->state();
        QVERIFY(repaymentBox.checkable && repaymentBox.checked);
        QVERIFY(agreementBox.checkable && !agreementBox.checked);
        // Key_Enter, the keypad key, opens the payment-mode sheet just like Return.
        QTest::keyClick(page->modeField()->field(), Qt::Key_Enter);
        sheet = window()->findChild<ActionListDialog *>();
        QVERIFY(sheet);
        QTest::keyClick(sheet->list(), Qt::Key_Down);
        QTest::keyClick(sheet->list(), Qt::Key_Return);
        QTRY_VERIFY(!sheet);
        QCOMPARE(page->modeField()->text(), QStringLiteral("微信"));
        delete page;
    }

    // Party B without a name is not offered; with both parties empty there is no payee.
    void payeesFollowTheProject_data() {
        QTest::addColumn<QString>("partyBName");
        QTest::addColumn<int>("payees");
        QTest::newRow("both parties") << "钱塘资产管理有限公司" << 2;
        QTest::newRow("party B without a name") << "" << 1;
    }
    void payeesFollowTheProject() {
        QFETCH(QString, partyBName);
        QFETCH(int, payees);
        // A channel built in memory, with no server involved; listOf derives the payees from its
        // two parties.
        RepaymentChannel channel;
        channel.partyACoId = QStringLiteral("p1");
        channel.partyACoName = QStringLiteral("浙商银行");
        channel.partyBCoId = QStringLiteral("p2");
        channel.partyBCoName = partyBName;
        const QList<PayeeInfo> list = PayeeInfo::listOf(channel);
        QCOMPARE(list.size(), payees);
        QCOMPARE(list.first().repaymentChannel, QStringLiteral("1"));
        // A default channel has neither party, so no payee is offered.
        QVERIFY(PayeeInfo::listOf(RepaymentChannel()).isEmpty());
    }

    // The instalment chooser keeps the highlighted position when the kind changes, and answers the
    // count last clicked.
    void instalmentChooser() {
        std::optional<int> answer;
        bool answered = false;
        // The callback writes captured locals by reference and is called when the dialog is
        // confirmed.
        CardDialog *dialog = showInstallmentMethodPicker(window(), [&](std::optional<int> count) {
            answered = true;
            answer = count;
        });
        auto *picker = dialog->findChild<InstallmentMethodPicker *>();
        QVERIFY(picker);
        // The one-off kind lists a single count, "1期".
        QCOMPARE(picker->counts()->count(), 1);
        QCOMPARE(picker->counts()->item(0)->text(), QStringLiteral("1期"));
        picker->clickCount(0);
        // After switching to instalments, the highlighted row stays 0 and the chosen count stays 1
        // until another row is clicked.
        picker->selectKind(true);
        QCOMPARE(picker->counts()->count(), 99);
        QCOMPARE(picker->counts()->currentRow(), 0);
        QCOMPARE(picker->chosenCount(), std::optional(1));
        // Row 10 of the instalment list is 12 instalments.
        picker->clickCount(10);
        QCOMPARE(picker->chosenCount(), std::optional(12));
        // Back on the one-off kind, 12 has no row, so none is highlighted, but the chosen count is
        // kept and confirmed.
        picker->selectKind(false);
        QCOMPARE(picker->counts()->currentRow(), -1);
        QCOMPARE(picker->chosenCount(), std::optional(12));
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QCOMPARE(answer, std::optional(12));
    }

    void instalmentChooserWithoutAChoice() {
        bool answered = false;
        // Starts at 5 so the test can see the callback overwrite it: switching kind without
        // clicking a count answers nullopt.
        std::optional<int> answer = 5;
        CardDialog *dialog = showInstallmentMethodPicker(window(), [&](std::optional<int> count) {
            answered = true;
            answer = count;
        });
        dialog->findChild<InstallmentMethodPicker *>()->selectKind(true);
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QCOMPARE(answer, std::nullopt);
    }

    // ---- the case detail ----

    // The list's remaining amount wins over the detail's; every status but completed has the
    // four actions.
    void detailShowsTheListsRemainingAmount() {
        ExternalMediationInfo info = listCase(addCase(QStringLiteral("doing")));
        // Set on the list's info before the page opens; the loaded detail must keep this value
        // rather than its own.
        info.remainingMediationAmount = 1234.5;
        ExternalMediationDetailPage *page = openDetail(info);
        QTRY_VERIFY(detailLoaded(page));
        QCOMPARE(page->model().detail()->remainingMediationAmount, 1234.5);
        // Shown in the info section with a yuan suffix.
        QTRY_VERIFY(containsText(page->caseInfoSection(), QStringLiteral("1234.5元")));
        QVERIFY(isShown(page->actionBar()));
        // The bar holds these four actions; each is looked up by its label.
        for (const QString &action : {QStringLiteral("退单"), QStringLiteral("提交更新"), QStringLiteral("编辑调解记录"),
                                      QStringLiteral("联系人管理")}) {
            QVERIFY2(isShown(page->actionButton(action)), qPrintable(action));
        }
    }

    void completedCaseHasNoActions() {
        ExternalMediationDetailPage *page = openDetail(listCase(addCase(QStringLiteral("completed"))));
        QTRY_VERIFY(detailLoaded(page));
        // Confirms the seeded status reached the detail before asserting that the action bar is
        // hidden.
        QCOMPARE(page->model().detail()->mediationStatus, ExternalMediationStatus::completed);
        QVERIFY(!isShown(page->actionBar()));
    }

    // Only an agreement reached (and not yet a repayment) shows its "还款协议" group.
    void agreementGroupOnlyForAnAgreement_data() {
        QTest::addColumn<ExternalMediationStatus>("status");
        QTest::addColumn<bool>("withInfo");
        QTest::addColumn<bool>("shown");
        QTest::newRow("agreement") << ExternalMediationStatus::repaymentAgreement << true << true;
        QTest::newRow("agreement without info") << ExternalMediationStatus::repaymentAgreement << false << false;
        QTest::newRow("repayment") << ExternalMediationStatus::repayment << true << false;
    }
    void agreementGroupOnlyForAnAgreement() {
        QFETCH(ExternalMediationStatus, status);
        QFETCH(bool, withInfo);
        QFETCH(bool, shown);
        // The section is fed a detail built in memory, with no server and no page.
        ExternalMediationInfo detail;
        detail.mediationStatus = status;
        if (withInfo) {
            RepaymentInfo agreement;
            // Six instalments should give the "分6期还款" line.
            agreement.instalment = true;
            agreement.instalmentCount = 6;
            agreement.agreedRepaymentAmount = 6000;
            agreement.agreedRepaymentDate = QStringLiteral("2027-06-30 00:00:00");
            detail.repaymentInfo = agreement;
        }
        CaseInfoSection section;
        section.setDetail(detail);
        // The group is looked up by object name and must exist only when expected.
        QCOMPARE(section.findChild<QWidget *>(QStringLiteral("agreementGroup")) != nullptr, shown);
        QCOMPARE(containsText(&section, QStringLiteral("分6期还款")), shown);
        QCOMPARE(containsText(&section, QStringLiteral("2027-06-30")), shown);
    }

    // A node is shown when it is allowed and has brackets.
    void subsidyCards() {
        ExternalMediationRule rule;
        rule.allowAgreeRepayment = true;
        // The bracket text shows the fields as lower bound, upper bound and subsidy: 5000, 10000
        // and 200 give "5000.0元 < 案件调解额 < 10000.0元，补贴200.0元".
        rule.agreementRuleDetailList = {RuleDetail{5000, 10000, 200}};
        // Repayment has brackets but is not allowed, and settling is allowed but has none, so
        // neither gets a card.
        rule.allowRepayment = false;
        rule.repaymentRuleDetailList = {RuleDetail{0, 5000, 50}};
        rule.allowSettle = true;
        SubsidyRuleSection section;
        section.setRule(rule);
        QStringList nodes;
        // Cards are found by object name and identified by their accessible name.
        for (const QWidget *card : section.findChildren<QWidget *>(QStringLiteral("subsidyCard"))) {
            nodes.append(card->accessibleName());
        }
        QCOMPARE(nodes, QStringList{QStringLiteral("达成还款协议")});
        QCOMPARE(SubsidyRuleSection::bracketText(rule.agreementRuleDetailList.first()),
                 QStringLiteral("5000.0元 < 案件调解额 < 10000.0元，补贴200.0元"));
        // An empty rule removes every card.
        section.setRule(std::nullopt);
        QVERIFY(section.findChildren<QWidget *>(QStringLiteral("subsidyCard")).isEmpty());
    }

    // The first record is sent with "id" null; after that the stored record's id goes with it,
    // and an unchanged text is still saved.
    void mediationRecordSavedTwice() {
        ExternalMediationDetailPage *page = openDetail(listCase(addCase(QStringLiteral("doing"))));
        QTRY_VERIFY(detailLoaded(page));
        // The fresh case has no record, so the first save must go out without an id.
        QVERIFY(!page->model().detail()->mediateRecord);
        // The section's new lines show on the next turn of the event loop.
        QTRY_VERIFY2(containsText(page->caseInfoSection(), QStringLiteral("调解记录：无")),
                     qPrintable(labelTexts(page->caseInfoSection()).join(QLatin1Char('|'))));

        CardDialog *dialog = page->editRecord();
        auto *editor = dialog->findChild<CountedTextEdit *>();
        QVERIFY(editor);
        // An empty text is refused with an info message, and the dialog stays open.
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QCOMPARE(feedback_->shown.last(), QStringLiteral("info:请输入调解记录"));
        QVERIFY(!dialog->isHidden());
        // 120 characters are inserted but the editor keeps 100, and the counter shows the limit
        // reached.
        editor->edit()->insertPlainText(QString(120, QChar(u'记')));
        QCOMPARE(editor->text().size(), 100);
        QCOMPARE(editor->counter()->text(), QStringLiteral("100/100"));
        editor->setText(QStringLiteral("债务人同意分期还款"));
        // Tracks the dialog, which is destroyed after a successful save.
        QPointer<CardDialog> first(dialog);
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), remarkPath));
        QTRY_VERIFY(!first);
        QVERIFY(feedback_->shown.contains(QStringLiteral("success:编辑成功")));
        QJsonObject body = QJsonDocument::fromJson(lastBodyText(remarkPath)).object();
        // The key must be present with a null value, not missing.
        QVERIFY(body.contains(QStringLiteral("id")) && body.value(QStringLiteral("id")).isNull());
        QCOMPARE(body.value(QStringLiteral("content")).toString(), QStringLiteral("债务人同意分期还款"));
        QTRY_VERIFY(page->model().detail()->mediateRecord.has_value());
        QTRY_VERIFY(containsText(page->caseInfoSection(), QStringLiteral("调解记录：债务人同意分期还款")));

        // Cleared so lastBodyText reads the second save.
        server().clearRecords();
        dialog = page->editRecord();
        // The dialog reopens filled with the stored text.
        QCOMPARE(dialog->findChild<CountedTextEdit *>()->text(), QStringLiteral("债务人同意分期还款"));
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), remarkPath));
        body = QJsonDocument::fromJson(lastBodyText(remarkPath)).object();
        // The unchanged text is still sent, now with the stored record's id.
        QCOMPARE(body.value(QStringLiteral("id")).toString(), *page->model().detail()->mediateRecord->id);
    }

    // A failed remark keeps the dialog and its text.
    void failedRecordKeepsTheDialog() {
        ExternalMediationDetailPage *page = openDetail(listCase(addCase(QStringLiteral("doing"))));
        QTRY_VERIFY(detailLoaded(page));
        // Only the next remark request gets an HTTP 500.
        server().setFault(remarkPath, {{QStringLiteral("status"), 500}}, 1);
        QPointer<CardDialog> dialog(page->editRecord());
        dialog->findChild<CountedTextEdit *>()->setText(QStringLiteral("电话未接通"));
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), remarkPath));
        // Waits until the recorder has caught "dismiss", which the failed request produces once it
        // has been handled.
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("dismiss")));
        // The dialog survives the failure with its text intact.
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<CountedTextEdit *>()->text(), QStringLiteral("电话未接通"));
        QVERIFY(!feedback_->shown.contains(QStringLiteral("success:编辑成功")));
    }

    // The update history lists a submitted update first and open; withdrawing it reloads the case.
    void historyWithdrawsAnUpdate() {
        const NewCase added = addCase(QStringLiteral("doing"));
        ExternalMediationInfo info = listCase(added);
        // The form creates a real submitted update for the history to list.
        ExternalMediateUpdatePage *form = openUpdate(info);
        QTRY_VERIFY(formReady(form));
        fillAgreement(form, QStringLiteral("8000"), QDate(2027, 3, 31));
        QTest::mouseClick(form->buttons()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(form->reviewDetail());
        delete form;

        ExternalMediationDetailPage *page = openDetail(info);
        QTRY_VERIFY(detailLoaded(page));
        // The single update is listed and starts expanded.
        QCOMPARE(page->model().histories().size(), 1);
        QVERIFY(page->model().histories().first().expanded);
        // Switching to the history section brings its cancel button into view; the QTRY below both
        // finds and waits for it.
        page->showSection(ExternalMediationDetailPage::history);
        QPushButton *cancel = nullptr;
        QTRY_VERIFY((cancel = page->findChild<QPushButton *>(QStringLiteral("cancelSubmission"))) && isShown(cancel));
        server().clearRecords();
        QTest::mouseClick(cancel, Qt::LeftButton);
        // The withdrawal is a PUT carrying the listed update's id.
        QVERIFY(server().waitForRequest(QStringLiteral("PUT"), QStringLiteral("/order-service/personMediate/cancelSubmit/") +
                                                                 *page->model().histories().first().id));
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("success:取消成功")));
        // The case reloads, and the same entry now reports the cancelled status.
        QTRY_COMPARE(page->model().histories().first().reviewStatus, std::optional(CaseReviewStatus::cancelled));
        QTRY_VERIFY(containsText(page, QStringLiteral("取消时间：")));
    }
};

// QTEST_MAIN supplies main() with a QApplication; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestCaseDetail)
#include "tst_case_detail.moc"
