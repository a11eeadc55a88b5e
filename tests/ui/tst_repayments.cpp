/*
 * Runs the repayment list page against the dev server and checks what it sends and what it shows.
 * Each test builds a RepaymentListPage for one committee organization and waits for the first
 * cards and the status counts. It then works the toolbar, search box, cards, proof links and
 * export buttons. Checks read the request bodies the server recorded and the widgets' texts and
 * states. Server faults set with setFault replace a path's answer with a raw body, a status or a
 * delay. The fixture owns the window and the server, and cleanup drops any save-dialog replacement
 * a test installed.
 */
#include "model/entity/organization/company.h"
#include "net/service/case_service.h"
#include "support/recording_feedback.h"
#include "support/window_fixture.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/common_search_view.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/components/file/save_file_picker.h"
#include "ui/components/link_text.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/repayment_list_page.h"
#include "ui/pages/case/repayment_note_page.h"
#include "ui/pages/file/big_image_page.h"
#include "ui/style/theme.h"
#include "view_model/case/repayment_list_model.h"
#include "view_model/case/repayment_note_model.h"
#include "view_model/organization/company_select_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString listPath = QStringLiteral("/order-service/repaymentInfo/getMediationRepaymentInfo");
const QString countPath = QStringLiteral("/order-service/repaymentInfo/getMediationRepaymentInfoCondition");
// The case id is appended to this path, so a fault can target the bill of one card only, as
// openBill does.
const QString billPath = QStringLiteral("/order-service/repaymentInfo/findMediationRecordForApp/");
// filterSent and anotherOrganizationReloads compare this id with the lawyerCoId the list request
// carries.
const QString committeeId = DemoPeople::committeeId;
const QString businessType = QStringLiteral("2");
// Every wait for a server answer uses this limit, long enough for the several pages the export
// loads.
constexpr int answerTimeoutMs = 15000;

// Builds a selection holding only this committee; its loader yields no companies, so nothing
// replaces the selection later. The page takes lawyerCoId and businessType for its requests from
// it.
std::shared_ptr<CompanySelectModel> committee() {
    Company company;
    company.id = committeeId;
    company.companyName = QStringLiteral("西湖调委会");
    company.role = QStringLiteral("-1");
    company.businessType = businessType;
    auto companies = std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
    companies->setSelectedCompanies({company}, false);
    companies->upSelectedCompany(company, false);
    return companies;
}

// A fault that answers with this data in a successful envelope.
QJsonObject answering(const QJsonValue &data) {
    // The envelope carries code 200 and the success message, so the client accepts data as a
    // normal answer.
    const QJsonObject envelope{{QStringLiteral("code"), 200}, {QStringLiteral("msg"), QStringLiteral("操作成功")},
                               {QStringLiteral("data"), data}};
    // The fault takes the whole reply as compact JSON text under rawBody.
    return {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}};
}

// Splices the data text in unparsed, because a QJsonObject keeps its keys sorted. The "in the
// order delivered" row needs "2" before "0", and the decimal rows need 1.5 exactly as written.
QJsonObject answeringText(const QByteArray &dataJson) {
    return {{QStringLiteral("rawBody"),
             QString::fromUtf8(QByteArray("{\"code\":200,\"msg\":\"操作成功\",\"data\":") + dataJson + "}")}};
}

// One repayment of 300.5. urls and names are null or ';'-joined strings, and reviewStatus defaults
// to "1".
QJsonObject record(const QJsonValue &urls, const QJsonValue &names, const QString &reviewStatus = QStringLiteral("1")) {
    return {{QStringLiteral("repaymentAmount"), 300.5},       {QStringLiteral("repaymentDate"), QStringLiteral("2026-11-02")},
            {QStringLiteral("certificateUrl"), urls},         {QStringLiteral("certificateName"), names},
            {QStringLiteral("reviewStatus"), reviewStatus}};
}

// An agreement in six instalments with the given repayments.
QJsonObject bill(const QString &caseId, const QJsonArray &records) {
    // billShowsTheRecords looks for figures built from these values: instalmentCount 6,
    // remainingAmount 2699.5, and each record's 300.5.
    return {{QStringLiteral("caseId"), caseId},
            {QStringLiteral("caseNo"), QStringLiteral("XH-2026-0001")},
            {QStringLiteral("debtorName"), QStringLiteral("王小明")},
            {QStringLiteral("creditorName"), QStringLiteral("杭州银行股份有限公司")},
            {QStringLiteral("repaymentMode"), QStringLiteral("2")},
            {QStringLiteral("instalmentCount"), 6},
            {QStringLiteral("disposalAmount"), 5000},
            {QStringLiteral("agreedRepaymentAmount"), 3000},
            {QStringLiteral("agreedRepaymentDate"), QStringLiteral("2027-03-31")},
            {QStringLiteral("repaymentAmount"), 300.5},
            {QStringLiteral("remainingAmount"), 2699.5},
            {QStringLiteral("repaymentStatus"), QStringLiteral("1")},
            {QStringLiteral("repaymentRecordList"), records}};
}

// findChildren searches recursively, so labels nested in cards and layouts count too. Callers only
// test membership, so the order does not matter.
QStringList texts(QWidget *root) {
    QStringList found;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        found.append(label->text());
    }
    return found;
}

}  // namespace

class TestRepayments : public QObject {
    Q_OBJECT

private:
    // A 1200 by 800 window; cardColumns narrows the grid itself to test other widths.
    WindowFixture fixture_{QSize(1200, 800)};
    // Counts calls to the page's clear callback; init resets it so each test starts from zero.
    int cleared_ = 0;

    DevServerProcess &server() { return fixture_.server(); }

    // The first callback gives the case area's text the page starts with, and the second records a
    // clear. The page is pushed without a transition, so it is the top page at once.
    RepaymentListPage *showPage(const QString &caseAreaText = QString()) {
        auto *page = new RepaymentListPage([caseAreaText] { return caseAreaText; }, [this] { ++cleared_; }, committee(),
                                           CaseService::instance());
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    // The body of the last request recorded for the path, or none yet.
    std::optional<QJsonObject> lastBody(const QString &path) {
        const std::optional<QJsonObject> request = server().lastRequest(path);
        return request ? std::optional(request->value(QStringLiteral("body")).toObject()) : std::nullopt;
    }

    // With no list request recorded yet this yields an empty object. A comparison then fails
    // instead of dereferencing a missing request.
    QJsonObject lastSearch() { return lastBody(listPath).value_or(QJsonObject()).value(QStringLiteral("searchExample")).toObject(); }

    // Items read as a label followed by a count in brackets, such as "已结清(3)". Matching on label
    // plus '(' ignores the count, and nullptr comes back when no item has the label.
    static QPushButton *item(RepaymentListPage *page, const QString &label) {
        for (int i = 0; i < page->toolbar()->itemCount(); ++i) {
            if (page->toolbar()->item(i)->text().startsWith(label + QLatin1Char('('))) {
                return page->toolbar()->item(i);
            }
        }
        return nullptr;
    }

    // A page with its first cards and the counts of the seeded data.
    RepaymentListPage *loadedPage() {
        RepaymentListPage *page = showPage();
        // QTRY macros return from the enclosing function on failure, so they run in a void lambda.
        // Afterwards currentTestFailed turns a failure into nullptr, which callers reject with
        // QVERIFY.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
            // Five items: the total plus one per state present in the seeded data.
            QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemCount(), 5, answerTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading(), answerTimeoutMs);  // nor a further page
        }();
        return QTest::currentTestFailed() ? nullptr : page;
    }

    // Opens the bill of the first card as answered by `data`.
    RepaymentNotePage *openBill(RepaymentListPage *page, const QJsonObject &data) {
        // The fault is scoped to this case's bill path and installed before the click, so the
        // page's request for the bill meets it.
        const QString caseId = page->model()->list.at(0).caseId;
        server().setFault(billPath + caseId, answering(data), 1);
        // Clicks the centre of the first cell, which is the card for list row 0.
        const QRect card = page->grid()->visualRect(page->grid()->model()->index(0, 0));
        QTest::mouseClick(page->grid()->viewport(), Qt::LeftButton, {}, card.center());
        // No side window means the click opened nothing; nullptr makes the caller's QVERIFY fail.
        if (!page->billWindow()) {
            return nullptr;
        }
        return page->billWindow()->findChild<RepaymentNotePage *>();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        cleared_ = 0;
    }
    void cleanup() {
        // Replacements capture test locals such as a temporary path by reference, so they must not
        // outlive the test.
        SaveFilePicker::setDialogReplacement({});
        QVERIFY(fixture_.cleanup());
    }

    // Items show each state's count and the total as the sum, with 100 and above written "99+".
    // For {"1":99,"3":1}, 99 stays as is but the total of 100 becomes "全部(99+)". Keys that are not
    // a known state get no item, a state absent from the answer has no item, and a decimal
    // anywhere fails the counts and leaves only "全部(0)".
    void toolbarCounts_data() {
        QTest::addColumn<QByteArray>("counts");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("99+ from 100, unknown keys left out")
            << QByteArray(R"({"0":5,"2":120,"x":7})") << QStringList{"全部(99+)", "待还款(5)", "已结清(99+)"};
        QTest::newRow("every state")
            << QByteArray(R"({"0":1,"1":2,"2":3,"3":4})")
            << QStringList{"全部(10)", "待还款(1)", "还款中(2)", "已结清(3)", "已超时(4)"};
        QTest::newRow("99 stays, a total of 100 does not")
            << QByteArray(R"({"1":99,"3":1})") << QStringList{"全部(99+)", "还款中(99)", "已超时(1)"};
        QTest::newRow("no states") << QByteArray("{}") << QStringList{"全部(0)"};
        QTest::newRow("in the order delivered")
            << QByteArray(R"({"2":3,"0":1})") << QStringList{"全部(4)", "已结清(3)", "待还款(1)"};
        QTest::newRow("a decimal fails the counts") << QByteArray(R"({"0":1.5})") << QStringList{"全部(0)"};
    }

    void toolbarCounts() {
        QFETCH(QByteArray, counts);
        QFETCH(QStringList, items);
        // Installed before the page exists, so its very first counts request gets this answer.
        server().setFault(countPath, answeringText(counts), 1);
        RepaymentListPage *page = showPage();
        // The first conditionLoadFinished marks the answer to that request.
        QSignalSpy answered(page->model().get(), &RepaymentListModel::conditionLoadFinished);
        QVERIFY(answered.wait(answerTimeoutMs));
        QCOMPARE(page->toolbar()->itemTexts(), items);
        // The total item starts selected.
        QCOMPARE(page->toolbar()->selectedIndex(), 0);
    }

    // A count that is not a whole number fails only the counts: the previous ones and the list stay.
    void badCountsKeepThePrevious() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        const QStringList before = page->toolbar()->itemTexts();
        const qsizetype rows = page->model()->list.size();
        // The 1.5 makes the whole counts answer fail even though "1":2 is valid.
        server().setFault(countPath, answeringText(R"({"0":1.5,"1":2})"), 1);
        QSignalSpy answered(page->model().get(), &RepaymentListModel::conditionLoadFinished);
        page->reload();
        QVERIFY(answered.wait(answerTimeoutMs));
        QCOMPARE(page->toolbar()->itemTexts(), before);
        // The list request of the same reload still completes with the same number of rows.
        QTRY_COMPARE_WITH_TIMEOUT(page->model()->list.size(), rows, answerTimeoutMs);
        // A failure of the counts alone does not put the page in an error state.
        QCOMPARE(page->model()->viewState(), ViewState::idle);
    }

    void filterSent_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QJsonValue>("process");
        // Each state item sends its state as process, and "全部" sends null, meaning no state
        // filter.
        QTest::newRow("已超时") << QStringLiteral("已超时") << QJsonValue(QStringLiteral("3"));
        QTest::newRow("待还款") << QStringLiteral("待还款") << QJsonValue(QStringLiteral("0"));
        QTest::newRow("全部") << QStringLiteral("全部") << QJsonValue(QJsonValue::Null);
    }

    void filterSent() {
        QFETCH(QString, label);
        QFETCH(QJsonValue, process);
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        if (label == QStringLiteral("全部")) {
            // Away from "全部" first, so that choosing it changes something.
            QTest::mouseClick(item(page, QStringLiteral("已结清")), Qt::LeftButton);
            // Waits for the request caused by choosing "已结清", which sends process "2".
            QTRY_COMPARE_WITH_TIMEOUT(lastSearch().value(QStringLiteral("process")), QJsonValue(QStringLiteral("2")),
                                      answerTimeoutMs);
        }
        // Clearing the records makes lastBody see only the request caused by the next click.
        server().clearRecords();
        QTest::mouseClick(item(page, label), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath).has_value(), answerTimeoutMs);
        const QJsonObject search = lastSearch();
        QCOMPARE(search.value(QStringLiteral("process")), process);
        QCOMPARE(search.value(QStringLiteral("lawyerCoId")).toString(), committeeId);
        QCOMPARE(search.value(QStringLiteral("businessType")).toString(), businessType);
        // Any filter change restarts from page 1.
        QCOMPARE(lastBody(listPath)->value(QStringLiteral("pageNumber")).toInt(), 1);
        // The chosen item is drawn in the brand colour.
        QVERIFY(item(page, label)->styleSheet().contains(Theme::css(Theme::brand())));
    }

    // Enter searches with the text; a state choice reloads without it while the box keeps it; pulling
    // down clears the box (and the case area's text) and reloads without it.
    void searchTextRules() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        QLineEdit *box = page->searchBox()->field();
        QCOMPARE(box->placeholderText(), QStringLiteral("请输入债务方姓名"));
        server().clearRecords();
        // The text goes in as typing would, then Return starts the search.
        box->setFocus();
        box->insert(QStringLiteral("王"));
        QTest::keyClick(box, Qt::Key_Return);
        // Both the list and the counts requests carry the search text as likeStr.
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath) && lastBody(countPath), answerTimeoutMs);
        QCOMPARE(lastSearch().value(QStringLiteral("likeStr")).toString(), QStringLiteral("王"));
        QCOMPARE(lastBody(countPath)->value(QStringLiteral("likeStr")).toString(), QStringLiteral("王"));

        server().clearRecords();
        // Choosing a state drops likeStr from the request but leaves the box's text and does not
        // call the clear callback.
        QTest::mouseClick(item(page, QStringLiteral("还款中")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath).has_value(), answerTimeoutMs);
        QCOMPARE(lastSearch().value(QStringLiteral("likeStr")).toString(), QString());
        QCOMPARE(lastSearch().value(QStringLiteral("process")).toString(), QStringLiteral("1"));
        QCOMPARE(box->text(), QStringLiteral("王"));
        QCOMPARE(cleared_, 0);

        server().clearRecords();
        // Pulling down empties the box and calls the clear callback exactly once.
        page->list()->pullToRefresh();
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath).has_value(), answerTimeoutMs);
        QCOMPARE(lastSearch().value(QStringLiteral("likeStr")).toString(), QString());
        QCOMPARE(box->text(), QString());
        QCOMPARE(cleared_, 1);
    }

    // Choosing another organization in the case area shows its repayments: page 1 with the box's text,
    // as every rebuild of the area does.
    void anotherOrganizationReloads() {
        std::shared_ptr<CompanySelectModel> companies = committee();
        auto *page = new RepaymentListPage([] { return QString(); }, [] {}, companies, CaseService::instance());
        fixture_.window().stack->push(page, PageStack::Transition::none);
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->list.isEmpty(), answerTimeoutMs);
        // The text is set without pressing Return, so only the reload below can send it.
        page->searchBox()->field()->setText(QStringLiteral("王"));
        server().clearRecords();
        Company firm;
        firm.id = DemoPeople::lawFirmId;
        firm.companyName = QStringLiteral("澄岚律所");
        firm.role = QStringLiteral("0");
        firm.businessType = businessType;
        // The committee stays selectable beside the firm; switching to the firm is what starts the
        // reload checked below.
        companies->setSelectedCompanies({*companies->selectedCompany(), firm}, false);
        companies->upSelectedCompany(firm);
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath).has_value(), answerTimeoutMs);
        QCOMPARE(lastSearch().value(QStringLiteral("lawyerCoId")).toString(), firm.id);
        QCOMPARE(lastSearch().value(QStringLiteral("likeStr")).toString(), QStringLiteral("王"));
        QCOMPARE(lastBody(listPath)->value(QStringLiteral("pageNumber")).toInt(), 1);
    }

    // A state choice whose reload fails says so, as every other reload of the shown page does.
    void failedStateChoiceIsTold() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        RecordingFeedback feedback;
        // A single 500 answer on the list path.
        server().setFault(listPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        QTest::mouseClick(item(page, QStringLiteral("已超时")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->isError(), answerTimeoutMs);
        // RecordingFeedback records the message with its kind as prefix; a failed reload shows
        // exactly one toast.
        QTRY_COMPARE(feedback.shown.size(), 1);
        QVERIFY2(feedback.shown.first().startsWith(QStringLiteral("toast:")), qPrintable(feedback.shown.first()));
    }

    // The case area's text fills the box when the page is built, and a rebuild searches with it.
    void caseAreaTextStartsTheBox() {
        // "李" reaches the page through the first callback, before any request is sent.
        RepaymentListPage *page = showPage(QStringLiteral("李"));
        QCOMPARE(page->searchBox()->field()->text(), QStringLiteral("李"));
        QTRY_VERIFY_WITH_TIMEOUT(lastBody(listPath).has_value(), answerTimeoutMs);
        QCOMPARE(lastSearch().value(QStringLiteral("likeStr")).toString(), QStringLiteral("李"));
    }

    // Cards fill as many whole 360-wide columns as fit, at least one.
    void cardColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrower than a card") << 300 << 1;
        QTest::newRow("two and a half") << 900 << 2;
        QTest::newRow("three and a bit") << 1150 << 3;
    }

    void cardColumns() {
        QFETCH(int, width);
        QFETCH(int, columns);
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        // There must be more rows than columns, so the card that wraps to the next line exists.
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->list.size() > columns, answerTimeoutMs);
        CardGridView *grid = page->grid();
        grid->setFixedWidth(width);
        QTRY_COMPARE(grid->width(), width);
        const auto top = [grid](int row) { return grid->visualRect(grid->model()->index(row, 0)).top(); };
        // The last card of the first line shares its top with the first card.
        QTRY_COMPARE(top(columns - 1), top(0));
        // The next card starts a lower line.
        QVERIFY(top(columns) > top(0));
        // A card is at least a unit wide, unless the grid itself is narrower than one unit.
        QVERIFY(grid->visualRect(grid->model()->index(0, 0)).width() >= grid->unitSize().width() ||
                width < grid->unitSize().width());
    }

    // A card opens its case's bill in the side window "还款单": the figures and one card per repayment.
    void billShowsTheRecords() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        const QString caseId = page->model()->list.at(0).caseId;
        // The first record has no proof and review status "0". The second has one address and one
        // name, so exactly one link is expected.
        const QJsonArray records{record(QJsonValue::Null, QJsonValue::Null, QStringLiteral("0")),
                                 record(QStringLiteral("https://example.invalid/a.png"), QStringLiteral("回单.png"))};
        RepaymentNotePage *note = openBill(page, bill(caseId, records));
        QVERIFY(note);
        QVERIFY(page->billWindow()->isVisible());
        QVERIFY(texts(page->billWindow()).contains(QStringLiteral("还款单")));
        QTRY_VERIFY_WITH_TIMEOUT(note->model()->info().has_value() && !note->model()->isBusy(), answerTimeoutMs);
        const QStringList shown = texts(note->bill());
        QVERIFY(shown.contains(QStringLiteral("分期还款/6期")));
        QVERIFY(shown.contains(QStringLiteral("¥2699.5")));
        QVERIFY(shown.contains(QStringLiteral("¥300.5元")));
        QVERIFY(shown.contains(QStringLiteral("还款中")));
        QVERIFY(shown.contains(QStringLiteral("审核中")));
        // "无" appears for the record with no proof.
        QVERIFY(shown.contains(QStringLiteral("无")));
        QCOMPARE(note->bill()->findChildren<LinkText *>().size(), 1);
        int recordCards = 0;
        for (QWidget *child : note->bill()->findChildren<QWidget *>()) {
            // Record cards are recognised by a dynamic property, so other widgets in the bill are
            // not counted.
            recordCards += child->property("repaymentRecord").toBool() ? 1 : 0;
        }
        QCOMPARE(recordCards, 2);
    }

    void failedBillShowsTheErrorView() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        const QString caseId = page->model()->list.at(0).caseId;
        // A single 500 for this bill only, so the retry below gets the normal answer.
        server().setFault(billPath + caseId, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        QTest::mouseClick(page->grid()->viewport(), Qt::LeftButton, {},
                          page->grid()->visualRect(page->grid()->model()->index(0, 0)).center());
        QVERIFY(page->billWindow());
        auto *note = page->billWindow()->findChild<RepaymentNotePage *>();
        QVERIFY(note);
        QTRY_VERIFY_WITH_TIMEOUT(note->model()->isError(), answerTimeoutMs);
        // The retry asks again and shows the bill.
        server().clearRecords();
        note->reload();
        QTRY_VERIFY_WITH_TIMEOUT(note->model()->info().has_value() && !note->model()->isBusy(), answerTimeoutMs);
        // The retry really asked the server again instead of reusing an earlier result.
        QVERIFY(lastBody(billPath + caseId).has_value());
    }

    // The proofs open in the picture viewer, addresses paired with the names' extensions in order;
    // what has no partner is left out, and without names the link does nothing.
    void proofLinks_data() {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QJsonValue>("names");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("as many names as addresses")
            << "http://h/a;http://h/b" << QJsonValue(QStringLiteral("回单.png;协议.pdf"))
            << QStringList{"http://h/a", "http://h/b"} << QStringList{"png", "pdf"};
        QTest::newRow("more addresses") << "http://h/a;http://h/b;http://h/c" << QJsonValue(QStringLiteral("回单.jpg"))
                                        << QStringList{"http://h/a"} << QStringList{"jpg"};
        QTest::newRow("more names") << "http://h/a" << QJsonValue(QStringLiteral("a.png;b.png;c.pdf"))
                                    << QStringList{"http://h/a"} << QStringList{"png"};
        QTest::newRow("no names") << "http://h/a" << QJsonValue(QJsonValue::Null) << QStringList() << QStringList();
    }

    void proofLinks() {
        QFETCH(QString, urls);
        QFETCH(QJsonValue, names);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, suffixes);
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        const QString caseId = page->model()->list.at(0).caseId;
        RepaymentNotePage *note = openBill(page, bill(caseId, {record(urls, names)}));
        QVERIFY(note);
        // The link appears only once the bill has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!note->bill()->findChildren<LinkText *>().isEmpty(), answerTimeoutMs);
        QTest::mouseClick(note->bill()->findChildren<LinkText *>().first(), Qt::LeftButton);
        // Read before the branch: with no names the list page stays on top, so the cast gives
        // nullptr.
        auto *viewer = qobject_cast<BigImagePage *>(fixture_.window().stack->top());
        if (opened.isEmpty()) {
            // Without names the click opens nothing and the side window stays visible.
            QCOMPARE(fixture_.window().stack->top(), page);
            QVERIFY(page->billWindow()->isVisible());
            return;
        }
        QVERIFY(viewer);
        QCOMPARE(viewer->urls(), opened);
        QCOMPARE(viewer->fileSuffixes(), suffixes);
        // The side window steps aside for the viewer and comes back when it closes.
        QVERIFY(!page->billWindow()->isVisible());
        // Closing the viewer must bring the side window back.
        fixture_.window().stack->pop();
        QTRY_VERIFY(page->billWindow()->isVisible());
    }

    // "导出" writes every repayment of the current filter, loading the pages not loaded yet: a header,
    // then one row each, with amounts as plain numbers and dates as "yyyy-MM-dd"; it says how many.
    void exportWritesEveryRowOfTheFilter() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        // The count the counts answer gives for the current filter is the number of rows the
        // export must write.
        const qint64 total = page->model()->condition()->total;
        // With more rows than one page, the export has to load further pages itself.
        QVERIFY2(total > CaseService::repaymentPageSize, "the seed has more repayments than one page");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("还款.csv"));
        QString suggested;
        // Stands in for the save dialog: records the suggested file name and returns the temporary
        // path.
        SaveFilePicker::setDialogReplacement([&](QWidget *, const QString &name, const QString &) {
            suggested = name;
            return path;
        });
        RecordingFeedback feedback;
        QTest::mouseClick(page->exportButton(), Qt::LeftButton);
        QVERIFY(suggested.endsWith(QStringLiteral(".csv")));
        QTRY_VERIFY_WITH_TIMEOUT(!feedback.shown.isEmpty(), answerTimeoutMs);
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("success:已导出 %1 条还款记录").arg(total)});
        QVERIFY(page->exportButton()->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with a UTF-8 byte order mark, skipped before splitting into lines.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Lines end in CRLF; SkipEmptyParts drops the empty piece after the final line break.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One header line plus one line per repayment.
        QCOMPARE(lines.size(), total + 1);
        // The export's extra pages also land in the model's list, which now holds every row.
        QCOMPARE(lines.size(), page->model()->list.size() + 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("债务人,债权方,案件编号,")));
        const RepaymentInfo &first = page->model()->list.first();
        QVERIFY(lines.at(1).startsWith(first.debtorName + QLatin1Char(',')));
        // Matches two amounts with two decimals, a yyyy-MM-dd date and two more amounts, each
        // between commas.
        static const QRegularExpression amountsAndDate(
            QStringLiteral(",\\d+\\.\\d\\d,\\d+\\.\\d\\d,\\d{4}-\\d\\d-\\d\\d,\\d+\\.\\d\\d,\\d+\\.\\d\\d,"));
        for (const QString &line : lines.mid(1)) {
            QVERIFY2(amountsAndDate.match(line).hasMatch(), qPrintable(line));
        }
    }

    // A page that cannot be loaded stops the export: nothing is written and the user is told.
    void exportWithAFailedPageWritesNothing() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("还款.csv"));
        SaveFilePicker::setDialogReplacement([&](QWidget *, const QString &, const QString &) { return path; });
        // This fault keeps failing list requests, so the page the export still needs cannot load.
        server().setFault(listPath, QJsonObject{{QStringLiteral("status"), 500}});
        RecordingFeedback feedback;
        QTest::mouseClick(page->exportButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!feedback.shown.isEmpty(), answerTimeoutMs);
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("error:还款记录未能全部加载，未导出")});
        // Nothing is written, not even a partial file.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!page->exportButton()->isEnabled());  // the footer offers the retry first
    }

    // Rows of a previous filter must never be written as this one's: while a reload runs, and
    // after one failed, "导出" is not offered.
    void exportWaitsForAWholeCurrentList() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        QVERIFY(page->exportButton()->isEnabled());
        // Delays the next list answer by 300 ms so the button can be seen disabled while the
        // reload runs.
        server().setFault(listPath, QJsonObject{{QStringLiteral("delayMs"), 300}}, 1);
        page->chooseStatus(int(RepaymentStatus::timedOut));
        // The button turns off as soon as the state is chosen, before any answer.
        QVERIFY(!page->exportButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading(), answerTimeoutMs);
        // A single 500, so the reload below fails and the next one succeeds.
        server().setFault(listPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        page->reload();
        QTRY_VERIFY_WITH_TIMEOUT(page->model()->isError(), answerTimeoutMs);
        QVERIFY(!page->model()->list.isEmpty());  // the old rows stay on screen
        QVERIFY(!page->exportButton()->isEnabled());
        page->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isError() && !page->model()->isLoading(), answerTimeoutMs);
        // After a good reload the button follows the list: on when it has rows, off when the
        // filter matched none.
        QCOMPARE(page->exportButton()->isEnabled(), !page->model()->list.isEmpty());
    }

    // Switching to an organization whose counts cannot be had: the previous one's counts go at once.
    void countsOfThePreviousOrganizationGoWithIt() {
        std::shared_ptr<CompanySelectModel> companies = committee();
        auto *page = new RepaymentListPage([] { return QString(); }, [] {}, companies, CaseService::instance());
        fixture_.window().stack->push(page, PageStack::Transition::none);
        QTRY_COMPARE_WITH_TIMEOUT(page->toolbar()->itemCount(), 5, answerTimeoutMs);
        // Every counts request now fails, including the one for the new organization.
        server().setFault(countPath, QJsonObject{{QStringLiteral("status"), 500}});
        Company firm;
        firm.id = DemoPeople::lawFirmId;
        firm.companyName = QStringLiteral("澄岚律所");
        firm.role = DemoPeople::administrator;
        firm.businessType = businessType;
        companies->setSelectedCompanies({*companies->selectedCompany(), firm}, false);
        companies->upSelectedCompany(firm);
        // The previous organization's counts are dropped on the switch itself, before any answer
        // arrives.
        QCOMPARE(page->toolbar()->itemCount(), 1);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), countPath));
        QTRY_VERIFY_WITH_TIMEOUT(!page->model()->isLoading(), answerTimeoutMs);
        // The failed answer leaves only the total item at zero.
        QCOMPARE(page->toolbar()->itemTexts(), QStringList{QStringLiteral("全部(0)")});
    }

    // Cancelling the save dialog writes nothing and says nothing.
    void cancelledExportWritesNothing() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        // An empty path is what the dialog returns when cancelled.
        SaveFilePicker::setDialogReplacement([](QWidget *, const QString &, const QString &) { return QString(); });
        RecordingFeedback feedback;
        QTest::mouseClick(page->exportButton(), Qt::LeftButton);
        // Checked right after the click: a cancel produces no message.
        QVERIFY(feedback.shown.isEmpty());
    }

    void billSavesAsPdf() {
        RepaymentListPage *page = loadedPage();
        QVERIFY(page);
        const QString caseId = page->model()->list.at(0).caseId;
        // One record without proof is enough for a bill to render.
        RepaymentNotePage *note = openBill(page, bill(caseId, {record(QJsonValue::Null, QJsonValue::Null)}));
        QVERIFY(note);
        QTRY_VERIFY_WITH_TIMEOUT(note->model()->info().has_value() && !note->model()->isBusy(), answerTimeoutMs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("还款单.pdf"));
        SaveFilePicker::setDialogReplacement([&](QWidget *, const QString &, const QString &) { return path; });
        RecordingFeedback feedback;
        QTest::mouseClick(note->pdfButton(), Qt::LeftButton);
        // The success message is already recorded when the click returns, with no wait needed.
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("success:保存成功")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "%PDF-" is the signature every PDF file begins with.
        QVERIFY(file.read(5) == "%PDF-");
    }
};

QTEST_MAIN(TestRepayments)
#include "tst_repayments.moc"
