#include "ui/components/refresh_list_view.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

QStringList rows(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("案件 %1").arg(i);
    }
    return list;
}

void wheel(QWidget *target, int delta) {
    QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class TestRefreshListView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RefreshListView> view_;
    std::unique_ptr<QStringListModel> model_;
    std::unique_ptr<RefreshController> controller_;
    int refreshes_ = 0;
    int loads_ = 0;
    std::function<void()> onLoad_;  // what "the server" does when a page is asked for

    // The next page of `count` rows arrives on a later turn of the event loop, as an answer would.
    void answerPagesOf(int count, bool last = false) {
        onLoad_ = [this, count, last] {
            QTimer::singleShot(0, this, [this, count, last] {
                model_->setStringList(rows(model_->rowCount() + count));
                last ? controller_->loadNoData() : controller_->loadComplete();
            });
        };
    }

    void showRows(int count) {
        model_->setStringList(rows(count));
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init() {
        refreshes_ = loads_ = 0;
        onLoad_ = nullptr;
        model_ = std::make_unique<QStringListModel>();
        controller_ = std::make_unique<RefreshController>();
        view_ = std::make_unique<RefreshListView>();
        view_->resize(300, 400);
        view_->setModel(model_.get());
        view_->bind(
            controller_.get(), [this] { ++refreshes_; },
            [this] {
                ++loads_;
                if (onLoad_) {
                    onLoad_();
                }
            });
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }

    void wheelPastTheTopRefreshesOnce() {
        showRows(50);
        wheel(view_->listView()->viewport(), 120);
        QCOMPARE(refreshes_, 0);
        wheel(view_->listView()->viewport(), 120);
        QCOMPARE(refreshes_, 1);
        QCOMPARE(view_->header()->text(), QStringLiteral("正在刷新..."));
        wheel(view_->listView()->viewport(), 240);  // still refreshing: no second start
        QCOMPARE(refreshes_, 1);
        controller_->refreshCompleted();
        QCOMPARE(view_->header()->text(), QStringLiteral("刷新完成"));
    }

    // A load the page started ends without "刷新完成"; a failed one still says so.
    void aRefreshNobodyPulledEndsQuietly() {
        showRows(50);
        controller_->beginRefresh();
        QVERIFY(view_->header()->isVisible());
        controller_->refreshCompleted();
        QVERIFY(view_->header()->isHidden());
        controller_->beginRefresh();
        controller_->refreshFailed();
        QVERIFY(view_->header()->isVisible());
        QCOMPARE(view_->header()->text(), QStringLiteral("刷新失败"));
    }

    void reachingTheEndLoadsMore() {
        showRows(50);
        QVERIFY(view_->footer()->isVisible());
        QCOMPARE(view_->footer()->text(), QStringLiteral("上拉加载更多"));
        QScrollBar *bar = view_->listView()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCOMPARE(loads_, 1);
        QCOMPARE(view_->footer()->text(), QStringLiteral("正在加载..."));
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        QCOMPARE(loads_, 1);
        controller_->loadNoData();
        QCOMPARE(view_->footer()->text(), QStringLiteral("没有更多数据了"));
    }

    void failedFooterRetriesOnAClick() {
        showRows(50);
        controller_->loadFailed();
        QCOMPARE(view_->footer()->text(), QStringLiteral("加载失败，点击重试"));
        QTest::mouseClick(view_->footer(), Qt::LeftButton);
        QCOMPARE(loads_, 1);
    }

    void footerHidesWhenRowsDoNotFillTheView() {
        controller_->loadNoData();  // a short page is the last one
        showRows(3);
        QVERIFY(!view_->footer()->isVisible());
        QScrollBar *bar = view_->listView()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCOMPARE(loads_, 0);
    }

    // A full page that does not fill a tall window leaves nothing to scroll: the view asks for the
    // next pages by itself until the rows fill it, then waits for the user again.
    void rowsThatDoNotFillTheViewLoadUntilTheyDo() {
        answerPagesOf(5);
        controller_->loadComplete();  // a full first page: more may follow
        showRows(5);
        QTRY_VERIFY(view_->listView()->verticalScrollBar()->maximum() > 0);
        QTRY_COMPARE(controller_->footer(), RefreshController::Footer::idle);
        const int loads = loads_;
        QVERIFY(loads >= 1);
        QCoreApplication::processEvents();
        QCOMPARE(loads_, loads);
        QVERIFY(view_->footer()->isVisible());
    }

    void fillingStopsAtTheLastPage() {
        answerPagesOf(2, true);
        controller_->loadComplete();  // a full first page: more may follow
        showRows(5);
        QTRY_COMPARE(controller_->footer(), RefreshController::Footer::noMore);
        QCoreApplication::processEvents();
        QCOMPARE(loads_, 1);
        QCOMPARE(model_->rowCount(), 7);
    }

    // A failed page stops the filling, and the footer shows up to offer its retry.
    void failedFillingOffersTheRetry() {
        onLoad_ = [this] { QTimer::singleShot(0, this, [this] { controller_->loadFailed(); }); };
        controller_->loadComplete();  // a full first page: more may follow
        showRows(5);
        QTRY_COMPARE(controller_->footer(), RefreshController::Footer::failed);
        QVERIFY(view_->footer()->isVisible());
        QCOMPARE(loads_, 1);
    }

    // Making the window taller shows every row: the next page is asked for.
    void growingTheWindowLoadsMore() {
        controller_->loadComplete();
        showRows(12);
        QTRY_COMPARE(loads_, 0);
        QVERIFY(view_->listView()->verticalScrollBar()->maximum() > 0);
        view_->resize(300, 1000);
        QTRY_COMPARE(loads_, 1);
    }
};

QTEST_MAIN(TestRefreshListView)
#include "tst_refresh_list_view.moc"
