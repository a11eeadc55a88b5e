/*
 * Checks that ListRowModel mirrors a paged or whole-list model as Qt item-model rows. Each case
 * waits on a load with TestAwait::waitFor, then reads the rows back through the display role. Most
 * cases also run QAbstractItemModelTester, which fails the test on any inconsistent row signal.
 * NumbersModel serves pages of 20 from a total the test changes between loads, and it can be
 * switched to fail.
 */
#include "net/api/http_error.h"
#include "support/wait_for.h"
#include "view_model/base/base_list_model.h"
#include "view_model/base/base_refresh_list_model.h"
#include "view_model/base/list_row_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Page = QList<int>;

Page pageOf(int size, int start) {
    Page page;
    for (int i = 0; i < size; ++i) {
        page.append(start + i);
    }
    return page;
}

// Answers the pages of a list of `total` numbers, 20 a page; `total` may change between loads.
class NumbersModel : public BaseRefreshListModel<int> {
public:
    int total = 0;
    bool failing = false;

    // A failing model throws a 500 bad-response error in place of a page.
    QCoro::Task<Page> loadData(int pageNum) override {
        if (failing) {
            throw HttpError::badResponse(500, {}, {});
        }
        // Page n starts at (n-1)*20 and holds at most 20 numbers. With total 45, page 2 is 20..39
        // and page 3 is 40..44; past the end, the clamp gives an empty page.
        const int start = (pageNum - 1) * 20;
        co_return pageOf(std::clamp(total - start, 0, 20), start);
    }
};

class WholeNumbersModel : public BaseListModel<int> {
public:
    int total = 0;
    // Loads the whole list 0..total-1 at once, with no pages.
    QCoro::Task<Page> loadData() override { co_return pageOf(total, 0); }
};

// Only the display role carries the number; any other role gives an invalid QVariant.
QVariant showNumber(const int &number, int role) { return role == Qt::DisplayRole ? QVariant(number) : QVariant(); }

Page shown(const ListRowModel<int> &rows) {
    Page numbers;
    for (int row = 0; row < rows.rowCount(); ++row) {
        numbers.append(rows.data(rows.index(row), Qt::DisplayRole).toInt());
    }
    return numbers;
}

}  // namespace

// The row model follows its list model page by page, under Qt's own model checker.
class TestListRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesAppendAndRefreshesReplace() {
        auto model = std::make_shared<NumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

        model->total = 45;
        TestAwait::waitFor(model->initData());
        // The first page arrives as one model reset.
        QCOMPARE(shown(rows), pageOf(20, 0));
        QCOMPARE(reset.size(), 1);

        TestAwait::waitFor(model->loadMore());
        QCOMPARE(inserted.size(), 1);
        // rowsInserted carries the parent, the first row and the last row, so the second page
        // arrives as rows 20 to 39 in one insertion.
        QCOMPARE(inserted.first().at(1).toInt(), 20);
        QCOMPARE(inserted.first().at(2).toInt(), 39);
        QCOMPARE(shown(rows), pageOf(40, 0));
        QCOMPARE(reset.size(), 1);  // appending keeps the rows shown

        // The refresh replaces the rows through a reset, even though page 1 still holds 20
        // numbers. The next loadMore asks for page 2, and clamp(21 - 20, 0, 20) = 1, so only
        // number 20 is appended.
        model->total = 21;  // the server now has fewer
        TestAwait::waitFor(model->refresh());
        QCOMPARE(shown(rows), pageOf(20, 0));
        QCOMPARE(reset.size(), 2);

        TestAwait::waitFor(model->loadMore());
        QCOMPARE(shown(rows), pageOf(21, 0));
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted.last().at(1).toInt(), 20);
    }

    void emptyAndFailedFirstPagesClearTheRows() {
        auto model = std::make_shared<NumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->total = 30;
        TestAwait::waitFor(model->initData());
        QCOMPARE(rows.rowCount(), 20);

        model->total = 0;
        TestAwait::waitFor(model->refresh());
        QCOMPARE(rows.rowCount(), 0);

        model->total = 30;
        TestAwait::waitFor(model->initData());
        model->failing = true;
        // A failed first page clears the 20 rows left by the earlier load, just as an empty first
        // page does.
        TestAwait::waitFor(model->initData());
        QCOMPARE(rows.rowCount(), 0);
    }

    void aFailedLaterPageKeepsTheRows() {
        auto model = std::make_shared<NumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        model->total = 30;
        TestAwait::waitFor(model->initData());
        model->failing = true;
        // A failed later page leaves the 20 rows already shown.
        TestAwait::waitFor(model->loadMore());
        QCOMPARE(shown(rows), pageOf(20, 0));
    }

    void rowsChangeBeforeTheModelSaysItChanged() {
        auto model = std::make_shared<NumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        model->total = 5;
        int rowsAtChange = -1;
        // The handler reads the row count when changed fires. Seeing 5 shows the rows were updated
        // before the signal.
        connect(model.get(), &BaseModel::changed, this, [&] { rowsAtChange = rows.rowCount(); });
        TestAwait::waitFor(model->initData());
        QCOMPARE(rowsAtChange, 5);
    }

    void wholeListsReplaceTheRows() {
        auto model = std::make_shared<WholeNumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->total = 3;
        TestAwait::waitFor(model->initData());
        QCOMPARE(shown(rows), pageOf(3, 0));
        // Reloading a whole list that is now empty removes every row.
        model->total = 0;
        TestAwait::waitFor(model->refresh());
        QCOMPARE(rows.rowCount(), 0);
    }

    void aGoneListModelLeavesTheRowsAsTheyAre() {
        auto model = std::make_shared<NumbersModel>();
        ListRowModel<int> rows(model, showNumber);
        model->total = 4;
        TestAwait::waitFor(model->initData());
        // Dropping the test's pointer to the list model leaves the four rows readable.
        model.reset();
        QCOMPARE(shown(rows), pageOf(4, 0));
    }
};

QTEST_GUILESS_MAIN(TestListRows)
#include "tst_list_rows.moc"
