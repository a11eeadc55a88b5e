/*
 * Unit tests for the list base models' paging and loading, and for how an action model reports its
 * outcome. Small subclasses imitate server calls. ScriptedModel answers each page number through a
 * function the test can swap, and logs which pages were asked for. GatedListModel holds each load
 * open until the test resolves its promise. ActionModel runs a delayed call through runAction that
 * either returns or throws. Each test drives a model through initData, refresh or loadMore, blocks
 * on the returned task with TestAwait::waitFor, and then checks the list, page counter, view state
 * and the refresh controller's header and footer.
 */
#include "net/api/http_error.h"
#include "support/recording_feedback.h"
#include "support/wait_for.h"
#include "view_model/base/base_list_model.h"
#include "view_model/base/base_refresh_list_model.h"

#include <QPromise>
#include <QTest>

#include <functional>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

namespace {

using Page = QList<int>;

// Builds consecutive integers from start, so pageOf(3, 100) gives 100, 101, 102, and a size of
// zero gives an empty page.
Page pageOf(int size, int start = 0) {
    Page page;
    for (int i = 0; i < size; ++i) {
        page.append(start + i);
    }
    return page;
}

// The one failure that every failing scenario throws; the first-load test expects its message to
// read as an HTTP status error for 500.
HttpError pageFailure() { return HttpError::badResponse(500, {}, {}); }

// Answers pages from a script: a size per page number, or a failure.
class ScriptedModel : public BaseRefreshListModel<int> {
public:
    // Decides the answer for each page number; tests replace it between loads, so a later request
    // follows the new script.
    std::function<Page(int)> pages;
    // Every page number loadData was asked for, in call order, so a test can see that a page was
    // requested even when it returned nothing.
    QList<int> requested;

    QCoro::Task<Page> loadData(int pageNum) override {
        requested.append(pageNum);
        // Because of the pause the load is still outstanding when the caller regains control,
        // which lets the closing test dispose the model mid-request.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));  // answers later, like a server
        // The script is called only after the pause, so a script that throws fails this task and
        // the model sees a failed load.
        co_return pages(pageNum);
    }
};

class ScriptedSearchModel : public BaseRefreshListSearchModel<int> {
public:
    // The keyword handed to each page load, in call order.
    QStringList keywords;

    QCoro::Task<Page> loadData(int pageNum, QString keyword) override {
        keywords.append(keyword);
        // Page 1 is a full 20 rows and every later page has 3, so a refresh followed by one
        // loadMore should leave 23 rows.
        co_return pageOf(pageNum == 1 ? 20 : 3);
    }
};

class WholeListModel : public BaseListModel<int> {
public:
    // Gives the whole list for one load; swapping it between refreshes yields filled, empty or
    // throwing answers.
    std::function<Page()> answer;
    QCoro::Task<Page> loadData() override { co_return answer(); }
};

// Each load waits until the test answers it, so that answers can arrive in any order.
class GatedListModel : public BaseListModel<int> {
public:
    // One promise per load, in the order the loads started, so the test can resolve them by index
    // in whatever order it likes.
    QList<std::shared_ptr<QPromise<Page>>> pending;

    QCoro::Task<Page> loadData() override {
        auto answer = std::make_shared<QPromise<Page>>();
        // Started so the future is running; the coroutine then suspends on that future until
        // answer adds a result.
        answer->start();
        pending.append(answer);
        const Page page = co_await answer->future();
        co_return page;
    }

    // Adds the page and then finishes the promise, which resumes the load waiting on its future.
    static void answer(const std::shared_ptr<QPromise<Page>> &load, const Page &page) {
        load->addResult(page);
        load->finish();
    }
};

// An action model as the pages use one: it awaits a service call through runAction.
class ActionModel : public BaseModel {
public:
    // Hands the call and the success message to runAction together with how a failure should be
    // shown; the result of runAction is passed straight back.
    QCoro::Task<bool> act(bool succeeds, ActionFailure failure) {
        QCoro::Task<int> call = pretendCall(succeeds);
        const bool done = co_await runAction(std::move(call), QStringLiteral("保存成功"), failure);
        co_return done;
    }

private:
    static QCoro::Task<int> pretendCall(bool succeeds) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (!succeeds) {
            // Thrown after the pause as a not-success error; the tests expect its message to be
            // shown with an error: prefix.
            throw HttpError::notSuccess(NotSuccessException(QStringLiteral("机构不存在")));
        }
        co_return 1;
    }
};

// Has the shape of a page script, so it can be assigned to pages directly or called inside one; it
// never returns.
Page failing(int) { throw pageFailure(); }

}  // namespace

class TestPaging : public QObject {
    Q_OBJECT

    using Footer = RefreshController::Footer;

private Q_SLOTS:
    // Twenty or more rows, including 25, leave the footer idle because more may follow; 19 marks
    // noMore; zero rows leaves the footer idle but sets the empty view state.
    void firstPageDecidesTheFooter_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<Footer>("footer");
        QTest::addColumn<ViewState>("state");
        QTest::newRow("exactly 20: more may follow") << 20 << Footer::idle << ViewState::idle;
        QTest::newRow("19: the end") << 19 << Footer::noMore << ViewState::idle;
        QTest::newRow("25 of a 40-page: more may follow") << 25 << Footer::idle << ViewState::idle;
        QTest::newRow("none: empty") << 0 << Footer::idle << ViewState::empty;
    }
    void firstPageDecidesTheFooter() {
        QFETCH(int, size);
        QFETCH(Footer, footer);
        QFETCH(ViewState, state);
        auto model = std::make_shared<ScriptedModel>();
        model->pages = [size](int) { return pageOf(size); };
        TestAwait::waitFor(model->initData());
        QCOMPARE(model->refreshController()->footer(), footer);
        QCOMPARE(model->viewState(), state);
        QCOMPARE(model->list.size(), size);
        // For every row the header reports completed once the first load ends, whatever the page
        // size.
        QCOMPARE(model->refreshController()->header(), RefreshController::Header::completed);
    }

    void emptyNextPageEndsTheList() {
        auto model = std::make_shared<ScriptedModel>();
        model->pages = [](int pageNum) { return pageNum == 1 ? pageOf(20) : Page(); };
        TestAwait::waitFor(model->initData());
        TestAwait::waitFor(model->loadMore());
        // The empty second page is not counted, so the counter stays at 1, while the request log
        // still shows that page 2 was fetched.
        QCOMPARE(model->currentPageNum, 1);
        QCOMPARE(model->list.size(), 20);
        QCOMPARE(model->refreshController()->footer(), Footer::noMore);
        QCOMPARE(model->requested, (QList<int>{1, 2}));
    }

    void pagesAppend() {
        auto model = std::make_shared<ScriptedModel>();
        // Pages 1 and 2 give 20 rows starting at 100 and 200, and page 3 gives 5 rows from 300 to
        // 304, so the list ends with 45 rows and 304 last.
        model->pages = [](int pageNum) { return pageNum < 3 ? pageOf(20, pageNum * 100) : pageOf(5, 300); };
        TestAwait::waitFor(model->initData());
        TestAwait::waitFor(model->loadMore());
        // After a full second page the footer is still idle, so another loadMore is allowed.
        QCOMPARE(model->refreshController()->footer(), Footer::idle);
        TestAwait::waitFor(model->loadMore());
        QCOMPARE(model->currentPageNum, 3);
        QCOMPARE(model->list.size(), 45);
        QCOMPARE(model->list.last(), 304);
        QCOMPARE(model->refreshController()->footer(), Footer::noMore);
    }

    void failingSecondPageChangesNothingButTheFooter() {
        auto model = std::make_shared<ScriptedModel>();
        model->pages = [](int pageNum) { return pageNum == 1 ? pageOf(20) : failing(pageNum); };
        TestAwait::waitFor(model->initData());
        TestAwait::waitFor(model->loadMore());
        // The failed page is not counted and the 20 rows stay; only the footer reports the
        // failure, while the view state remains idle.
        QCOMPARE(model->currentPageNum, 1);
        QCOMPARE(model->list.size(), 20);
        QCOMPARE(model->viewState(), ViewState::idle);
        QCOMPARE(model->refreshController()->footer(), Footer::failed);
    }

    void failingPullDownKeepsTheOldRows() {
        auto model = std::make_shared<ScriptedModel>();
        model->pages = [](int) { return pageOf(20); };
        TestAwait::waitFor(model->initData());
        // From here on every request throws.
        model->pages = failing;
        // refresh returns the rows it loaded, so a failed pull-down yields an empty page yet
        // leaves the existing list untouched.
        const Page answered = TestAwait::waitFor(model->refresh());
        QVERIFY(answered.isEmpty());
        QCOMPARE(model->list.size(), 20);
        QCOMPARE(model->viewState(), ViewState::error);
        QCOMPARE(model->refreshController()->header(), RefreshController::Header::failed);
    }

    void failingFirstLoadClearsTheRows() {
        auto model = std::make_shared<ScriptedModel>();
        // Rows present before the first load; unlike a failed refresh, a failed initData is
        // expected to drop them.
        model->list = pageOf(3);
        model->pages = failing;
        TestAwait::waitFor(model->initData());
        QVERIFY(model->list.isEmpty());
        QCOMPARE(model->viewState(), ViewState::error);
        // The view state error carries the message of the HttpError thrown by pageFailure.
        QCOMPARE(model->viewStateError()->message, QStringLiteral("Http status error [500]"));
    }

    void searchHandsTheKeywordToEveryPage() {
        auto model = std::make_shared<ScriptedSearchModel>();
        // refresh takes the keyword as its second argument and loadMore takes it again, and both
        // loads must receive it.
        TestAwait::waitFor(model->refresh(true, QStringLiteral("西湖")));
        TestAwait::waitFor(model->loadMore(QStringLiteral("西湖")));
        QCOMPARE(model->keywords, (QStringList{QStringLiteral("西湖"), QStringLiteral("西湖")}));
        // 20 rows from page 1 plus 3 from page 2.
        QCOMPARE(model->list.size(), 23);
    }

    // Without paging, each refresh replaces the list, an empty answer gives the empty state, and a
    // throwing answer keeps the previous rows but switches to error.
    void wholeList() {
        auto model = std::make_shared<WholeListModel>();
        model->answer = [] { return pageOf(3); };
        TestAwait::waitFor(model->initData());
        QCOMPARE(model->viewState(), ViewState::idle);
        model->answer = [] { return Page(); };
        TestAwait::waitFor(model->refresh());
        QCOMPARE(model->viewState(), ViewState::empty);
        QVERIFY(model->list.isEmpty());
        model->answer = [] { return pageOf(2); };
        TestAwait::waitFor(model->refresh());
        // The refresh fails, and the 2 rows from the previous answer must survive it.
        model->answer = []() -> Page { throw pageFailure(); };
        TestAwait::waitFor(model->refresh());
        QCOMPARE(model->list.size(), 2);
        QCOMPARE(model->viewState(), ViewState::error);
    }

    // A pull-down while the first load still runs: the older answer, arriving last, must not
    // replace the newer list, and only the newer load answers that it loaded.
    void wholeListKeepsTheNewestLoad() {
        auto model = std::make_shared<GatedListModel>();
        QCoro::Task<bool> older = model->refresh(true);
        QCoro::Task<bool> newer = model->refresh();
        // Both loads are waiting here, because each registers its promise before suspending: index
        // 0 is the first refresh and index 1 the pull-down.
        QCOMPARE(model->pending.size(), 2);
        GatedListModel::answer(model->pending[1], pageOf(2));
        QVERIFY(TestAwait::waitFor(std::move(newer)));
        // The older load answers last with 5 rows; it must report false and leave the newer 2-row
        // list in place.
        GatedListModel::answer(model->pending[0], pageOf(5));
        QVERIFY(!TestAwait::waitFor(std::move(older)));
        QCOMPARE(model->list, pageOf(2));
        QCOMPARE(model->viewState(), ViewState::idle);
    }

    void wholeListAnswersWhetherItLoaded() {
        auto model = std::make_shared<WholeListModel>();
        model->answer = [] { return pageOf(1); };
        // initData answers true when its load succeeded, and refresh answers false when the answer
        // throws.
        QVERIFY(TestAwait::waitFor(model->initData()));
        model->answer = []() -> Page { throw pageFailure(); };
        QVERIFY(!TestAwait::waitFor(model->refresh()));
    }

    void actionsTellTheirOutcome_data() {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<BaseModel::ActionFailure>("failure");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<ViewState>("state");
        // A success shows its message with a success: prefix; a failure shows the thrown message
        // with an error: prefix, and only toastAndErrorState also moves the view state to error.
        QTest::newRow("success") << true << BaseModel::ActionFailure::toast
                                 << QStringList{QStringLiteral("success:保存成功")} << ViewState::idle;
        QTest::newRow("failure as a toast") << false << BaseModel::ActionFailure::toast
                                            << QStringList{QStringLiteral("error:机构不存在")} << ViewState::idle;
        QTest::newRow("failure in the page too") << false << BaseModel::ActionFailure::toastAndErrorState
                                                 << QStringList{QStringLiteral("error:机构不存在")} << ViewState::error;
    }
    void actionsTellTheirOutcome() {
        QFETCH(bool, succeeds);
        QFETCH(BaseModel::ActionFailure, failure);
        QFETCH(QStringList, shown);
        QFETCH(ViewState, state);
        RecordingFeedback feedback;
        auto model = std::make_shared<ActionModel>();
        // The action's result must equal whether the call succeeded.
        QCOMPARE(TestAwait::waitFor(model->act(succeeds, failure)), succeeds);
        QCOMPARE(feedback.shown, shown);
        QCOMPARE(model->viewState(), state);
    }

    // A page that closes mid-request: the completion lands in a disposed, still living model.
    void closingMidRequestNotifiesNobody() {
        auto model = std::make_shared<ScriptedModel>();
        model->pages = [](int) { return pageOf(20); };
        // Lets the test check, after the load completes, that nothing still owns the model.
        std::weak_ptr<ScriptedModel> watcher = model;
        int changes = 0;
        // Counts every changed signal; a disposed model must emit none, even when its load
        // completes afterwards.
        QObject::connect(model.get(), &BaseModel::changed, [&changes] { ++changes; });
        // Started before dispose; the one-millisecond pause in loadData keeps it pending while the
        // model is disposed and the test's shared pointer is dropped.
        auto task = model->refresh();
        model->dispose();
        model.reset();
        TestAwait::waitFor(std::move(task));
        QVERIFY(watcher.expired());
        QCOMPARE(changes, 0);
    }
};

// Uses a QCoreApplication, so the event loop that resumes the coroutines runs without any GUI.
QTEST_GUILESS_MAIN(TestPaging)
#include "tst_paging.moc"
