/*
 * Tests the case review detail screens end to end: the status badge, the lines, files and
 * instalment schedule each kind of update shows, the detail dialog in each review state,
 * withdrawing an update, and how load and withdrawal failures are handled. Each test signs in to a
 * development server through the fixture, which also lets tests inject faults and read back
 * recorded requests. Most tests first take a pending case and submit a repayment agreement, which
 * yields a review id, and then open the detail dialog or drive the review model directly. Pure
 * view tests instead build widgets from hand-written JSON and need no server.
 */
#include "model/entity/case/external_mediation_search.h"
#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/file/file_thumbnail_list.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/case_review_badge.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/pages/case/case_review_files_view.h"
#include "ui/pages/case/case_review_items_view.h"
#include "ui/pages/case/instalment_schedule_preview.h"
#include "ui/view_state/view_state_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

using OptionalStatus = std::optional<CaseReviewStatus>;
// Registers the optional status with the meta-type system so QTest data columns and QFETCH can
// carry it, including the empty case used for the "none" badge row.
Q_DECLARE_METATYPE(OptionalStatus)

namespace {

const QString committeeId = DemoPeople::committeeId;
const QString committeeName = QStringLiteral("西湖调委会");
// The review id is appended to this prefix both when injecting faults into the detail request and
// when waiting for that request.
const QString detailPath = QStringLiteral("/order-service/caseReviewRecord/findById/");
// The review id is appended here as well; the withdrawal tests match the recorded PUT against the
// full path, and the no-review test checks that no request path starts with it.
const QString cancelPath = QStringLiteral("/order-service/personMediate/cancelSubmit/");
const QString notarizationFileId = QStringLiteral("demo-repayment-agreement");

// Null-tolerant, so a getter that returns no widget counts as not shown instead of crashing the
// check.
bool isShown(QWidget *widget) { return widget && widget->isVisible(); }

// A colour drawn at `alpha` over white, as the screen shows it.
QColor overWhite(const QColor &color) {
    // Blends each channel linearly with white. For example, 0xFA8C16 at alpha 26 has alphaF about
    // 0.102, so red becomes round(250 × 0.102 + 255 × 0.898) = 254, green 243 and blue 231.
    const double alpha = color.alphaF();
    const auto channel = [alpha](int value) { return qRound(value * alpha + 255 * (1 - alpha)); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

// Allows up to 3 per channel, which absorbs rounding in alpha blending and anti-aliasing when a
// grabbed pixel is compared with an expected colour.
bool near(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

// Invalid JSON makes QJsonDocument yield an empty object, so the view tests then see a review with
// no fields.
CaseReviewInfo reviewOf(const QByteArray &json) {
    return CaseReviewInfo::fromJson(QJsonDocument::fromJson(json).object());
}

}  // namespace

class TestCaseReviewDetail : public QObject {
    Q_OBJECT

private:
    // Owns the development server for the whole run; initTestCase, init and cleanup must be
    // forwarded to it in that order.
    DevServerFixture fixture_;
    std::unique_ptr<TestWindow> window_;
    // Records each feedback call as a string such as "loading", "dismiss", "success:…" or
    // "error:…"; the withdrawal tests compare these strings.
    std::unique_ptr<RecordingFeedback> feedback_;
    // The signed-in user, reset in each init; submitAgreement reads its id and employeeName.
    QJsonObject user_;
    // QPointer becomes null once the dialog is destroyed, which closeWindow waits for.
    QPointer<OverlayDialog> dialog_;
    // Counts how often the dialog's close callback ran; init resets it so each test expects
    // exactly one close.
    int closedCount_ = 0;

    DevServerProcess &server() { return fixture_.server(); }
    MediateService &mediate() { return MediateService::instance(); }

    QList<ExternalMediationInfo> pendingCases() {
        ExternalMediationSearch search;
        search.status = CaseStatus::pending;
        search.lawyerCoId = committeeId;
        search.role = QStringLiteral("-1");
        // Asks only for the first page of results, so takeCase tries only the cases listed there.
        return TestAwait::waitFor(mediate().getExternalMediationList(1, search)).content;
    }

    // Takes a waiting case of the committee, so that it has no update yet.
    std::optional<ExternalMediationInfo> takeCase() {
        for (const ExternalMediationInfo &info : pendingCases()) {
            try {
                // Any exception from receiving moves on to the next listed case. If the list is
                // empty or every attempt throws, the result is nullopt.
                TestAwait::waitFor(mediate().externalMediateReceiving(
                    ExternalMediateReceiveParam{info.id, committeeId, committeeName, QStringLiteral("-1")}));
                return info;
            } catch (...) {
                // taken by the other organization meanwhile: try the next one
            }
        }
        return std::nullopt;
    }

    // An agreement of 1000 yuan in six instalments on the 31st, with a notarization; answers the review id.
    QString submitAgreement() {
        // When no case can be taken, an empty id is returned; each caller checks this with QVERIFY
        // before going on.
        const std::optional<ExternalMediationInfo> taken = takeCase();
        if (!taken) {
            return QString();
        }
        ExternalMediateUpdateParam param;
        param.caseId = taken->caseId;
        param.caseNo = taken->caseNo;
        param.lawyerId = user_.value(QStringLiteral("id")).toString();
        param.lawyerName = user_.value(QStringLiteral("employeeName")).toString();
        param.lawyerCoId = committeeId;
        param.lawyerCoName = committeeName;
        param.submitType = ExternalMediationStatus::repaymentAgreement;
        param.repaymentInfoDto.instalment = true;
        param.repaymentInfoDto.instalmentCount = 6;
        param.repaymentInfoDto.instalmentDate = 31;
        param.repaymentInfoDto.agreedRepaymentAmount = 1000.0;
        // The deadline lies eight months ahead. The test of each state expects six schedule rows
        // from this agreement and no warning.
        param.repaymentInfoDto.agreedRepaymentDate =
            QDate::currentDate().addMonths(8).toString(QStringLiteral("yyyy-MM-dd"));
        param.repaymentInfoDto.repaymentCompanyId = QStringLiteral("p1");
        param.repaymentInfoDto.repaymentCompanyName = QStringLiteral("杭州银行股份有限公司");
        param.repaymentInfoDto.repaymentChannel = QStringLiteral("1");
        FileUploadInfo file;
        file.fileId = notarizationFileId;
        file.fileName = QStringLiteral("还款协议.pdf");
        file.fileSuffix = QStringLiteral("pdf");
        // A single notarization annex, which is why the detail tests expect one thumbnail under
        // the notarization title.
        param.proveAnnexList = {CaseAnnex::ofUpload(file, CaseAnnexSubtype::externalMediationNotarization)};
        // The id that externalMediateUpdate resolves to is used by every later lookup as the
        // review id.
        return TestAwait::waitFor(mediate().externalMediateUpdate(param));
    }

    // Approves or rejects a submitted update as the backend's staff do.
    bool decide(const QString &reviewId, bool approve, const QString &reason) {
        const QJsonObject decision{{QStringLiteral("reviewId"), reviewId},
                                   {QStringLiteral("approve"), approve},
                                   {QStringLiteral("reason"), reason}};
        // Goes straight to the server's /dev/cases/review endpoint rather than through
        // MediateService, and succeeds only when the reply envelope carries code 200.
        const DevServerProcess::Reply reply =
            server().send("POST", QUrl(fixture_.baseUrl() + QStringLiteral("/dev/cases/review")),
                          QJsonDocument(decision).toJson(QJsonDocument::Compact));
        return reply.envelope().value(QStringLiteral("code")).toInt() == 200;
    }

    CaseReviewInfo stored(const QString &reviewId) {
        // Reads the review back through the same service the page uses, so tests can compare what
        // the page shows with what the server holds.
        return TestAwait::waitFor(mediate().getCaseReviewDetail(reviewId));
    }

    CaseReviewDetailPage *open(const QString &reviewId) {
        // The callback increments closedCount_ each time the dialog closes. The page is looked up
        // as a child of the returned dialog; a null dialog yields nullptr, which the callers
        // verify.
        dialog_ = CaseReviewDetailPage::show(window_->window.get(), reviewId, MediateService::instance(), [this] { ++closedCount_; });
        return dialog_ ? dialog_->findChild<CaseReviewDetailPage *>() : nullptr;
    }

    static bool showsState(CaseReviewDetailPage *page, const QString &header) {
        // Checks both visibility and text, because the header label exists but is hidden, or
        // absent, while the error or empty view is shown.
        return isShown(page->stateLabel()) && page->stateLabel()->text() == header;
    }

    bool feedbackStarts(const QString &prefix) const {
        for (const QString &entry : feedback_->shown) {
            if (entry.startsWith(prefix)) {
                return true;
            }
        }
        return false;
    }

    void closeWindow() {
        // Clicks the tool button named rightWindowClose and then polls until the QPointer clears,
        // so the dialog really has been destroyed before the close count is checked.
        QTest::mouseClick(dialog_->findChild<QToolButton *>(QStringLiteral("rightWindowClose")), Qt::LeftButton);
        QTRY_VERIFY(!dialog_);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    // Every test gets a fresh sign-in, window and feedback recorder, so feedback strings and close
    // counts never carry over between tests.
    void init() {
        fixture_.init();
        user_ = fixture_.signIn();
        window_ = std::make_unique<TestWindow>(QSize(1300, 860));
        feedback_ = std::make_unique<RecordingFeedback>();
        closedCount_ = 0;
    }

    void cleanup() {
        // The window goes first, so the dialogs parented to it are destroyed before the fixture
        // checks its own cleanup.
        window_.reset();
        feedback_.reset();
        QVERIFY(fixture_.cleanup());
    }

    // Text and colours of each state, sized by its caller; nothing for no state.
    void badgeFollowsTheStatus_data() {
        QTest::addColumn<OptionalStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("shownBackground");
        QTest::newRow("under review") << OptionalStatus(CaseReviewStatus::underReview) << "审核中" << QColor(0xFA8C16)
                                      << overWhite(QColor(0xFA, 0x8C, 0x16, 26));
        QTest::newRow("passed") << OptionalStatus(CaseReviewStatus::passed) << "审核成功" << QColor(0x52C41A)
                                << overWhite(QColor(0x52, 0xC4, 0x1A, 26));
        QTest::newRow("rejected") << OptionalStatus(CaseReviewStatus::rejected) << "审核驳回" << QColor(0xFF4D4F)
                                  << overWhite(QColor(0xFF, 0x4D, 0x4F, 26));
        // The cancelled background is opaque, so unlike the translucent rows it is compared
        // without blending over white.
        QTest::newRow("cancelled") << OptionalStatus(CaseReviewStatus::cancelled) << "已取消" << QColor(0x999999)
                                   << QColor(0xF8F8F8);
        // An empty status expects empty text and a hidden badge; the test returns before any
        // colour is checked.
        QTest::newRow("none") << OptionalStatus() << "" << QColor() << QColor();
    }
    void badgeFollowsTheStatus() {
        QFETCH(OptionalStatus, status);
        QFETCH(QString, text);
        QFETCH(QColor, textColor);
        QFETCH(QColor, shownBackground);
        QWidget holder;
        holder.setAutoFillBackground(true);
        // The white holder is what makes the translucent badge background match the overWhite
        // values in the data rows.
        holder.setPalette(QPalette(Qt::white));
        // The two badges use different box and font sizes; the checks below expect the smaller one
        // to stay within its height and use a smaller pixel font.
        auto *list = new CaseReviewBadge(status, 70, 24, 12, &holder);
        auto *history = new CaseReviewBadge(status, 54, 18, 10, &holder);
        history->move(0, 40);
        holder.resize(200, 80);
        list->resize(list->sizeHint());
        history->resize(history->sizeHint());
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));

        QCOMPARE(list->text(), text);
        QCOMPARE(list->accessibleName(), text);
        QCOMPARE(list->isVisible(), status.has_value());
        if (!status) {
            return;
        }
        QCOMPARE(CaseReviewBadge::textColor(*status), textColor);
        QVERIFY(list->width() >= 70 && list->height() <= 24);
        QVERIFY(history->width() >= 54 && history->height() <= 18);
        QVERIFY(history->font().pixelSize() < list->font().pixelSize());
        const QImage shown = holder.grab().toImage();
        // Samples 5 pixels in from the badge's left edge on its centre row, where the background
        // and not the text is expected.
        const QColor background = shown.pixelColor(list->geometry().left() + 5, list->geometry().center().y());
        QVERIFY2(near(background, shownBackground), qPrintable(background.name() + " " + shownBackground.name()));
        bool textDrawn = false;  // some pixel carries the text colour
        // Walks the centre row from left to right until some pixel comes within tolerance of the
        // text colour; anti-aliased glyphs seldom hit the exact colour.
        for (int x = list->geometry().left(); x < list->geometry().right() && !textDrawn; ++x) {
            textDrawn = near(shown.pixelColor(x, list->geometry().center().y()), textColor);
        }
        QVERIFY(textDrawn);
    }

    // What each kind of update shows: its lines, its files under their title and, for an agreement
    // in instalments, the schedule counted from the day it was submitted.
    void reviewItemsOfEachStage_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("filesTitle");
        QTest::addColumn<int>("fileCount");
        QTest::addColumn<int>("scheduleRows");
        QTest::addColumn<QStringList>("firstAndLastRow");
        QTest::addColumn<bool>("warns");
        // The schedule splits 100 into 33.33, 33.33 and 33.34, so the last row takes the rounding
        // remainder. Dates fall on day 31 starting from the 2026-01-10 submission: 2026-01-31
        // through 2026-03-31.
        QTest::newRow("agreement in instalments")
            << QByteArray(
                   R"({"id":"r1","caseNo":"K-1","caseStage":"381","reviewStatus":"0",)"
                   R"("createTime":"2026-01-10 09:00:00","repaymentInfo":{"caseNo":"(2026)浙0106民调字第0001号",)"
                   R"("instalmentCount":3,"instalmentDate":31,"agreedRepaymentAmount":100,)"
                   R"("agreedRepaymentDate":"2026-12-31","repaymentMode":"2","repaymentCompanyName":"杭州银行"},)"
                   R"("annexEntityList":[{"fileId":"f1","fileName":"公证书.pdf","fileSuffix":"pdf"}]})")
            << QStringList{"案件编号：(2026)浙0106民调字第0001号",
                           "提交类型：达成还款协议",
                           "结清方式：分3期还款",
                           "收款方：杭州银行",
                           "协议结清额：100.0元",
                           "协议结清期限：2026-12-31"}
            << "附件上传（司法公证）" << 1 << 3 << QStringList{"1", "2026-01-31", "33.33", "3", "2026-03-31", "33.34"}
            << false;
        // Four payments of 400.5 split as 100.12 three times and 100.14 for the last. From the
        // 2026-01-01 submission on day 20 the fourth date would pass the 2026-03-10 deadline, so
        // the last row expects the deadline date and the warning.
        QTest::newRow("instalments past the deadline")
            << QByteArray(R"({"caseStage":"381","reviewStatus":"2","createTime":"2026-01-01 08:00:00",)"
                          R"("repaymentInfo":{"caseNo":"K-2","instalmentCount":4,"instalmentDate":20,)"
                          R"("agreedRepaymentAmount":400.5,"agreedRepaymentDate":"2026-03-10","repaymentMode":"2",)"
                          R"("repaymentCompanyName":"甲方"}})")
            << QStringList{"案件编号：K-2", "提交类型：达成还款协议", "结清方式：分4期还款",
                           "收款方：甲方",  "协议结清额：400.5元",    "协议结清期限：2026-03-10"}
            << "附件上传（司法公证）" << 0 << 4 << QStringList{"1", "2026-01-20", "100.12", "4", "2026-03-10", "100.14"}
            << true;
        // A deadline that includes a time of day is expected to show as the date alone, and 5000
        // is expected as "5000.0元".
        QTest::newRow("one-time agreement")
            << QByteArray(R"({"caseStage":"381","reviewStatus":"1","createTime":"2026-02-01 08:00:00",)"
                          R"("repaymentInfo":{"caseNo":"K-3","instalmentCount":1,"instalmentDate":5,)"
                          R"("agreedRepaymentAmount":5000,"agreedRepaymentDate":"2026-03-05 00:00:00",)"
                          R"("repaymentMode":"1","repaymentCompanyName":"乙方"}})")
            << QStringList{"案件编号：K-3", "提交类型：达成还款协议", "结清方式：一次性还款",
                           "收款方：乙方",  "协议结清额：5000.0元",   "协议结清期限：2026-03-05"}
            << "附件上传（司法公证）" << 0 << 0 << QStringList() << false;
        // The repayment mode, not the count, decides the settlement line: mode "1" with a count of
        // 6 still expects the one-time text and no schedule.
        QTest::newRow("one-time agreement holding a count")
            << QByteArray(R"({"caseStage":"381","reviewStatus":"0","createTime":"2026-02-01 08:00:00",)"
                          R"("repaymentInfo":{"caseNo":"K-3b","instalmentCount":6,"instalmentDate":5,)"
                          R"("agreedRepaymentAmount":600,"agreedRepaymentDate":"2026-12-05",)"
                          R"("repaymentMode":"1","repaymentCompanyName":"乙方"}})")
            << QStringList{"案件编号：K-3b", "提交类型：达成还款协议", "结清方式：一次性还款",
                           "收款方：乙方",   "协议结清额：600.0元",    "协议结清期限：2026-12-05"}
            << "附件上传（司法公证）" << 0 << 0 << QStringList() << false;
        // Without repaymentInfo the case number line stays empty, even though caseNo sits at the
        // top level, and the amount reads 0.0.
        QTest::newRow("agreement without its data")
            << QByteArray(R"({"caseNo":"K-4","caseStage":"381","reviewStatus":"0"})")
            << QStringList{"案件编号：", "提交类型：达成还款协议", "结清方式：一次性还款",
                           "收款方：",   "协议结清额：0.0元",      "协议结清期限："}
            << "附件上传（司法公证）" << 0 << 0 << QStringList() << false;
        QTest::newRow("repayment by bank transfer")
            << QByteArray(
                   R"({"caseStage":"383","reviewStatus":"0","repaymentRecord":{"caseNo":"K-5",)"
                   R"("paymentMode":"1","paymentBankCardNo":"6222 0212 0300 1234","repaymentCompanyName":"甲方",)"
                   R"("repaymentAmount":1234.5,"repaymentDate":"2026-06-05 00:00:00"},)"
                   R"("annexEntityList":[{"fileId":"f1","fileSuffix":"pdf"},{"fileId":"f2","fileSuffix":"docx"}]})")
            << QStringList{"案件编号：K-5",       "提交类型：还款",
                           "还款方式：银行转账",  "还款账户：6222 0212 0300 1234",
                           "收款方：甲方",        "还款金额：1234.5元",
                           "还款日期：2026-06-05"}
            << "附件上传（还款凭证）" << 2 << 0 << QStringList() << false;
        QTest::newRow("repayment by WeChat")
            << QByteArray(R"({"caseStage":"383","reviewStatus":"1","repaymentRecord":{"caseNo":"K-6",)"
                          R"("paymentMode":"2","paymentBankCardNo":"6222","repaymentCompanyName":"乙方",)"
                          R"("repaymentAmount":0.01,"repaymentDate":"2026-06-06"}})")
            << QStringList{"案件编号：K-6", "提交类型：还款",   "还款方式：微信",
                           "收款方：乙方",  "还款金额：0.01元", "还款日期：2026-06-06"}
            << "附件上传（还款凭证）" << 0 << 0 << QStringList() << false;
        QTest::newRow("deadline extension")
            << QByteArray(R"({"caseNo":"K-7","caseStage":"385","reviewStatus":"0",)"
                          R"("oldDelegationEndTime":"2026-12-31 00:00:00","delegationEndTime":"2027-03-31"})")
            << QStringList{"案件编号：K-7", "提交类型：案件延期", "原回收到期日：2026-12-31",
                           "新回收到期日：2027-03-31"}
            << "" << 0 << 0 << QStringList() << false;
        // An unlisted stage expects no lines, which hides the items view, and no files view.
        QTest::newRow("another stage") << QByteArray(R"({"caseNo":"K-8","caseStage":"391","reviewStatus":"1"})")
                                       << QStringList() << "" << 0 << 0 << QStringList() << false;
    }
    void reviewItemsOfEachStage() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, lines);
        QFETCH(QString, filesTitle);
        QFETCH(int, fileCount);
        QFETCH(int, scheduleRows);
        QFETCH(QStringList, firstAndLastRow);
        QFETCH(bool, warns);
        const CaseReviewInfo info = reviewOf(json);
        QWidget card;
        // Both views are owned by the card, which deletes them when the test function returns.
        auto &items = *new CaseReviewItemsView(info, &card);
        auto &files = *new CaseReviewFilesView(info, &card);

        QStringList shown;
        for (QLabel *line : items.findChildren<QLabel *>(QStringLiteral("reviewItemLine"))) {
            shown << line->text();
        }
        QCOMPARE(shown, lines);
        // Compares both the drawn labels and the view's lines() accessor, so the two cannot drift
        // apart.
        QCOMPARE(items.lines(), lines);
        QCOMPARE(items.isHidden(), lines.isEmpty());
        QCOMPARE(files.isHidden(), filesTitle.isEmpty());
        if (!filesTitle.isEmpty()) {
            QCOMPARE(files.title()->text(), filesTitle);
            QCOMPARE(files.files()->thumbnails().size(), fileCount);
        }
        InstalmentSchedulePreview *preview = items.schedulePreview();
        // A missing preview and a hidden one both count as no schedule.
        QCOMPARE(preview != nullptr && !preview->isHidden(), scheduleRows > 0);
        if (scheduleRows == 0) {
            return;
        }
        QVERIFY(!preview->estimateNote()->isHidden());
        QCOMPARE(preview->estimateNote()->text(), QStringLiteral("还款计划（按等额估算，仅供参考）"));
        QTableWidget *table = preview->table();
        QCOMPARE(table->rowCount(), scheduleRows);
        const QStringList headers{table->horizontalHeaderItem(0)->text(), table->horizontalHeaderItem(1)->text(),
                                  table->horizontalHeaderItem(2)->text()};
        QCOMPARE(headers, (QStringList{"期数", "还款日期", "金额(元)"}));
        QStringList ends;
        // Collects the three cells of the first and last rows into one list of six strings to
        // compare with firstAndLastRow.
        for (int row : {0, scheduleRows - 1}) {
            for (int column = 0; column < 3; ++column) {
                ends << table->item(row, column)->text();
            }
        }
        QCOMPARE(ends, firstAndLastRow);
        QCOMPARE(!preview->warning()->isHidden(), warns);
    }

    // A dozen rows show at once; a longer schedule scrolls inside its table.
    void longSchedulesScroll() {
        InstalmentSchedulePreview preview;
        // Builds a 24-row schedule, twice the number of rows the table shows at once.
        preview.setSchedule(InstalmentSchedule::compute(100000, 24, 10, QDate(2030, 1, 1), QDate(2026, 1, 1)));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTableWidget *table = preview.table();
        QCOMPARE(table->rowCount(), 24);
        // Integer division of the viewport height by the row height must give exactly the
        // visible-row limit, so the table is capped and not stretched to all 24 rows.
        QCOMPARE(table->viewport()->height() / InstalmentSchedulePreview::rowHeight,
                 InstalmentSchedulePreview::mostVisibleRows);
        QVERIFY(table->verticalScrollBar()->isVisible());
        // Clearing the schedule must hide the whole preview, not just empty the table.
        preview.setSchedule(std::nullopt);
        QVERIFY(preview.isHidden());
    }

    // The detail of an update in each state, as the devserver holds it after the decision.
    void detailShowsEachState_data() {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("illustration");
        // "none" leaves the update untouched; "cancel" withdraws it through the service; the other
        // two go through decide.
        QTest::newRow("under review") << "none"
                                      << "审核中"
                                      << "审核中"
                                      << "审核中.svg";
        // The dialog header and the badge use different words for an approved review, so these two
        // columns differ in this row.
        QTest::newRow("passed") << "approve"
                                << "审核通过"
                                << "审核成功"
                                << "审核通过.svg";
        QTest::newRow("rejected") << "reject"
                                  << "审核驳回"
                                  << "审核驳回"
                                  << "审核驳回.svg";
        QTest::newRow("cancelled") << "cancel"
                                   << "已取消"
                                   << "已取消"
                                   << "已取消.svg";
    }
    void detailShowsEachState() {
        QFETCH(QString, decision);
        QFETCH(QString, header);
        QFETCH(QString, badge);
        QFETCH(QString, illustration);
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        const QString reason = QStringLiteral("公证材料不完整，请补充后重新提交");
        if (decision == QLatin1String("approve") || decision == QLatin1String("reject")) {
            QVERIFY(decide(reviewId, decision == QLatin1String("approve"), reason));
        } else if (decision == QLatin1String("cancel")) {
            const CaseReviewInfo submitted = stored(reviewId);
            // Cancelling needs the case id and stage, which only the stored review provides.
            TestAwait::waitFor(mediate().externalMediateCancelReview(reviewId, *submitted.caseId, submitted.caseStage));
        }
        // Read again after the decision, so the expected review or cancel time is the one the
        // server recorded.
        const CaseReviewInfo info = stored(reviewId);

        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        QTRY_VERIFY(showsState(page, header));
        QCOMPARE(dialog_->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("审核详情"));

        const QString timeLine = page->timeLine()->text();
        if (decision == QLatin1String("none")) {
            // A waiting review shows elapsed days, hours and minutes instead of a timestamp, so
            // only its shape can be checked.
            QVERIFY2(
                QRegularExpression(QStringLiteral("^等待时间：\\d+天\\d+小时\\d+分钟$")).match(timeLine).hasMatch(),
                qPrintable(timeLine));
        } else if (decision == QLatin1String("cancel")) {
            QVERIFY(info.cancelTime && !info.cancelTime->isEmpty());
            QCOMPARE(timeLine, QStringLiteral("取消时间：") + *info.cancelTime);
        } else {
            QVERIFY(info.reviewTime && !info.reviewTime->isEmpty());
            QCOMPARE(timeLine, QStringLiteral("审核时间：") + *info.reviewTime);
        }
        // illustrationOf maps the stored status to a resource path; a loaded pixmap shows the path
        // actually resolves.
        QVERIFY(CaseReviewDetailPage::illustrationOf(*info.reviewStatus).endsWith(illustration));
        QVERIFY(!page->findChild<QLabel *>(QStringLiteral("reviewIllustration"))->pixmap().isNull());

        auto *shownBadge = page->findChild<CaseReviewBadge *>();
        QVERIFY(isShown(shownBadge));
        QCOMPARE(shownBadge->text(), badge);
        auto *items = page->findChild<CaseReviewItemsView *>();
        QVERIFY(isShown(items));
        // These lines and the six rows come from submitAgreement's six instalments of 1000.
        QVERIFY(items->lines().contains(QStringLiteral("结清方式：分6期还款")));
        QVERIFY(items->lines().contains(QStringLiteral("协议结清额：1000.0元")));
        QVERIFY(isShown(items->schedulePreview()));
        QCOMPARE(items->schedulePreview()->table()->rowCount(), 6);
        QVERIFY(!items->schedulePreview()->warning()->isVisible());
        auto *files = page->findChild<CaseReviewFilesView *>();
        QVERIFY(isShown(files));
        QCOMPARE(files->title()->text(), QStringLiteral("附件上传（司法公证）"));
        QCOMPARE(files->files()->thumbnails().size(), 1);

        const bool waits = decision == QLatin1String("none");
        // The withdraw button is expected only while the review is waiting; in every decided or
        // cancelled state it must be absent or hidden.
        QCOMPARE(isShown(page->cancelButton()), waits);
        if (waits) {
            QCOMPARE(page->cancelButton()->text(), QStringLiteral("取消申请"));
        }
        const bool rejected = decision == QLatin1String("reject");
        // Only a rejection shows the reason card, and it must carry the reason that was passed to
        // decide.
        QCOMPARE(isShown(page->reasonCard()), rejected);
        if (rejected) {
            QCOMPARE(page->reasonCard()->findChild<QLabel *>(QStringLiteral("reviewReasonTitle"))->text(),
                     QStringLiteral("原因"));
            QCOMPARE(page->reasonCard()->findChild<QLabel *>(QStringLiteral("reviewReasonText"))->text(), reason);
        }
        closeWindow();
        QCOMPARE(closedCount_, 1);
    }

    // "取消申请" withdraws the update under the progress overlay, then shows it cancelled.
    void withdrawingShowsTheCancelledReview() {
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        const CaseReviewInfo submitted = stored(reviewId);
        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->cancelButton()));
        // Clearing records before the click makes the first recorded request the cancel PUT.
        server().clearRecords();

        QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("PUT"), cancelPath + reviewId));
        QTRY_VERIFY(showsState(page, QStringLiteral("已取消")));
        const QJsonObject request = server().requests().first().toObject();
        QCOMPARE(request.value(QStringLiteral("query")).toObject(),
                 (QJsonObject{{QStringLiteral("caseId"), *submitted.caseId}, {QStringLiteral("caseStage"), "381"}}));
        const CaseReviewInfo cancelled = stored(reviewId);
        QCOMPARE(cancelled.reviewStatus, OptionalStatus(CaseReviewStatus::cancelled));
        QCOMPARE(page->timeLine()->text(), QStringLiteral("取消时间：") + cancelled.cancelTime.value_or(QString()));
        QCOMPARE(page->findChild<CaseReviewBadge *>()->text(), QStringLiteral("已取消"));
        // Once the review is cancelled, the page no longer has a cancel button at all, so the
        // getter returns null.
        QVERIFY(!page->cancelButton());
        // The progress overlay is shown and dismissed before the success message, in exactly this
        // order, with nothing else recorded.
        QCOMPARE(feedback_->shown, (QStringList{"loading", "dismiss", "success:取消成功"}));
    }

    // A refused withdrawal is shown and changes nothing; the button still works afterwards.
    void aFailedWithdrawalKeepsTheReview() {
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->cancelButton()));
        // The final argument limits the fault to one request; the second click below expects the
        // withdrawal to succeed.
        server().setFault(
            cancelPath + reviewId,
            QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("撤回失败")}}, 1);

        QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
        // Polls until some error entry appears and prints every recorded entry if none does.
        QTRY_VERIFY2(feedbackStarts(QStringLiteral("error:")), qPrintable(feedback_->shown.join(QLatin1Char('|'))));
        QVERIFY(feedback_->shown.contains(QStringLiteral("error:撤回失败")));
        // The overlay must still be dismissed after a failure; otherwise the page would stay
        // blocked.
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("dismiss")));
        QVERIFY(!feedback_->shown.contains(QStringLiteral("success:取消成功")));
        QVERIFY(showsState(page, QStringLiteral("审核中")));
        QVERIFY(isShown(page->cancelButton()));
        // The server must still hold the review as under review, so the failed withdrawal changed
        // nothing on either side.
        QCOMPARE(stored(reviewId).reviewStatus, OptionalStatus(CaseReviewStatus::underReview));

        QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(showsState(page, QStringLiteral("已取消")));
    }

    // The first load fails into the error view or succeeds; a later failing load keeps what was shown.
    void loadFailures_data() {
        QTest::addColumn<bool>("isFirst");
        QTest::newRow("first load") << true;
        QTest::newRow("reload") << false;
    }
    void loadFailures() {
        QFETCH(bool, isFirst);
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        auto model = std::make_shared<CaseReviewModel>(MediateService::instance());
        if (!isFirst) {
            // For a reload, the review is first loaded successfully with the first-load flag set,
            // so there is something to keep.
            TestAwait::waitFor(model->loadReviewInfo(reviewId, true));
            QVERIFY(model->info());
        }
        server().setFault(detailPath + reviewId, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        TestAwait::waitFor(model->loadReviewInfo(reviewId, isFirst));
        // Only a failing first load sets the error state; a failing reload keeps the earlier info
        // and returns to idle.
        QCOMPARE(model->isError(), isFirst);
        QCOMPARE(model->info().has_value(), !isFirst);
        if (!isFirst) {
            QCOMPARE(model->info()->id, std::optional(reviewId));
            QCOMPARE(model->viewState(), ViewState::idle);
        }
    }

    void withdrawingWithoutAReviewSendsNothing() {
        auto model = std::make_shared<CaseReviewModel>(MediateService::instance());
        server().clearRecords();
        // Without a loaded review the model has no id to withdraw, so cancelReview resolves false;
        // the loop then confirms no cancel request went out.
        QVERIFY(!TestAwait::waitFor(model->cancelReview()));
        for (const QJsonValue &request : server().requests()) {
            QVERIFY(!request.toObject().value(QStringLiteral("path")).toString().startsWith(cancelPath));
        }
    }

    // After a withdrawal whose reload fails, the page keeps the review it showed rather than an error.
    void aFailedReloadAfterWithdrawingKeepsTheReview() {
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        QTRY_VERIFY(isShown(page->cancelButton()));
        server().setFault(detailPath + reviewId, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        server().clearRecords();
        // The page and its host hold the model; each running task of it holds it as well.
        const std::weak_ptr<BaseModel> model = page->model().shared_from_this();
        // Taken before the click, while no withdrawal or reload task holds the model.
        const long heldByThePage = model.use_count();
        QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(feedback_->shown.contains(QStringLiteral("success:取消成功")));
        // The detail reload after a successful withdrawal is the request that the fault turns into
        // a failure.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), detailPath + reviewId));
        QTRY_COMPARE(model.use_count(), heldByThePage);  // the failed reload has ended
        // The page keeps the last review it loaded, still waiting with its button, and shows
        // neither the error view nor an error message.
        QVERIFY(showsState(page, QStringLiteral("审核中")));
        QVERIFY(isShown(page->cancelButton()));
        QVERIFY(!isShown(page->findChild<ViewStateView *>()));
        QVERIFY(!feedbackStarts(QStringLiteral("error:")));
    }

    void aFailedFirstLoadOffersARetry() {
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        server().setFault(detailPath + reviewId, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        // The failed first load shows the state view instead of the header, so stateLabel returns
        // null.
        QTRY_VERIFY(isShown(page->findChild<ViewStateView *>()));
        QVERIFY(!page->stateLabel());
        // The fault applies to one request only, so the retry button's reload succeeds and the
        // header appears.
        QTest::mouseClick(page->findChild<ViewStateView *>()->button(), Qt::LeftButton);
        QTRY_VERIFY(showsState(page, QStringLiteral("审核中")));
    }

    // A review without a state, or no review at all, leaves the page empty.
    void aReviewWithoutStateShowsNothing() {
        // A raw envelope replaces the server reply, so the review comes back with a status value
        // none of the badge rows use.
        const QByteArray envelope =
            R"({"code":200,"msg":"操作成功","data":{"id":"r-none","caseNo":"K-9","caseStage":"381","reviewStatus":"7"}})";
        server().setFault(detailPath + QStringLiteral("r-none"),
                          QJsonObject{{QStringLiteral("rawBody"), QString::fromUtf8(envelope)}}, 1);
        CaseReviewDetailPage *page = open(QStringLiteral("r-none"));
        QVERIFY(page);
        // The review itself parses, so the empty view comes from the unusable status and not from
        // a failed load.
        QTRY_VERIFY(page->model().info().has_value());
        QTRY_VERIFY(isShown(page->findChild<ViewStateView *>()));
        QCOMPARE(page->findChild<ViewStateView *>()->title(), QStringLiteral("暂无数据"));
        QVERIFY(!page->stateLabel());
        QVERIFY(!page->findChild<CaseReviewItemsView *>());
    }

    // The window can go while the review is still loading; the late answer touches nothing that is gone.
    void closingWhileLoading() {
        const QString reviewId = submitAgreement();
        QVERIFY(!reviewId.isEmpty());
        // Delays the detail reply by 800 ms, so the window can be closed while the request is
        // still pending.
        server().setFault(detailPath + reviewId, QJsonObject{{QStringLiteral("delayMs"), 800}}, 1);
        server().clearRecords();
        CaseReviewDetailPage *page = open(reviewId);
        QVERIFY(page);
        const std::weak_ptr<BaseModel> model = page->model().shared_from_this();
        // Waiting until the server has received the request makes sure the load is really in
        // flight when the window closes.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), detailPath + reviewId));
        closeWindow();
        QCOMPARE(closedCount_, 1);
        // Once the delayed reply has been handled and the dialog is gone, nothing may still own
        // the model.
        QTRY_VERIFY(model.expired());
    }
};

QTEST_MAIN(TestCaseReviewDetail)
#include "tst_case_review_detail.moc"
