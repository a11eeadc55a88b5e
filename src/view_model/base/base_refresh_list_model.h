#pragma once

#include "view_model/base/list_change_model.h"
#include "view_model/base/refresh_controller.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QList>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

// A model that loads its list page by page behind a pull-to-refresh list. Every change of
// `list` is reported as replaced or appended (ListChangeModel) for the rows on screen.
template <typename T>
class BaseRefreshListModel : public ListChangeModel {
public:
    using Item = T;
    static constexpr int firstPageNumber = 1;
    // A page this long means more may follow, whatever page size the service asks for.
    static constexpr int fullPageThreshold = 20;

    QList<T> list;
    int currentPageNum = firstPageNumber;

    RefreshController *refreshController() const { return refreshController_.get(); }

    virtual QCoro::Task<QList<T>> loadData(int pageNum) = 0;

    QCoro::Task<> initData() {
        auto keepAlive = shared_from_this();
        setBusy();
        co_await refresh(true);
    }

    // Reloads from the first page; answers the loaded page (empty after a failure).
    QCoro::Task<QList<T>> refresh(bool init = false) {
        auto keepAlive = shared_from_this();
        const RunningLoad running(*this);
        beforeRefresh(init);
        currentPageNum = firstPageNumber;
        const int generation = ++generation_;
        try {
            QList<T> page = co_await loadData(firstPageNumber);
            if (generation != generation_) {
                co_return page;  // a newer refresh has taken over; its answer counts
            }
            if (page.isEmpty()) {
                controller().refreshCompleted(true);
                list.clear();
                notifyListReplaced();
                setEmpty();
            } else {
                list = page;
                notifyListReplaced();
                controller().refreshCompleted();
                if (page.size() >= fullPageThreshold) {
                    controller().loadComplete();
                } else {
                    controller().loadNoData();
                }
                setIdle();
            }
            co_return page;
        } catch (...) {
            if (generation != generation_) {
                co_return QList<T>();
            }
            if (init) {
                list.clear();
                notifyListReplaced();
            }
            controller().refreshFailed();
            setError(std::current_exception());
        }
        co_return QList<T>();
    }

    // Loads the next page; the view state stays as it is.
    QCoro::Task<> loadMore() {
        auto keepAlive = shared_from_this();
        const RunningLoad running(*this);
        currentPageNum += 1;
        const int generation = generation_;
        try {
            QList<T> page = co_await loadData(currentPageNum);
            if (generation != generation_) {
                co_return;  // the list was reloaded meanwhile: this page belongs to the old one
            }
            if (page.isEmpty()) {
                currentPageNum -= 1;
                controller().loadNoData();
            } else {
                const int firstNewRow = int(list.size());
                list.append(page);
                notifyRowsAppended(firstNewRow);
                if (page.size() >= fullPageThreshold) {
                    controller().loadComplete();
                } else {
                    controller().loadNoData();
                }
                notifyListeners();
            }
        } catch (...) {
            if (generation != generation_) {
                co_return;
            }
            currentPageNum -= 1;
            controller().loadFailed();
            qDebug().noquote() << QStringLiteral("error--->\n") + ErrorClassifier::describe(std::current_exception());
            qDebug().noquote() << QStringLiteral("statck--->\n");
        }
    }

    // Loads the further pages one after another, as scrolling to the end would, until the list says
    // there are no more. Answers false when a page failed or a refresh replaced the list meanwhile.
    // `progress` hears how many rows are loaded after each page.
    QCoro::Task<bool> loadRemainingPages(std::function<void(qsizetype rows)> progress = {}) {
        auto keepAlive = shared_from_this();
        const int load = generation_;
        while (controller().footer() == RefreshController::Footer::idle && !list.isEmpty()) {
            controller().beginLoading();  // the view starts no page of its own meanwhile
            co_await loadMore();
            if (load != generation_) {
                co_return false;
            }
            if (progress) {
                progress(list.size());
            }
        }
        co_return load == generation_ &&controller().footer() == RefreshController::Footer::noMore;
    }

    void dispose() override {
        refreshController_->disconnect();
        BaseModel::dispose();
    }

protected:
    virtual void beforeRefresh(bool) {}

    // The load a page request belongs to: taken before awaiting the page, so that what comes with
    // the page (a total, say) is kept only while isNewestLoad(load) still holds.
    int currentLoad() const { return generation_; }
    bool isNewestLoad(int load) const { return load == generation_; }

private:
    RefreshController &controller() { return *refreshController_; }

    std::unique_ptr<RefreshController> refreshController_ = std::make_unique<RefreshController>();
    // Counts the refreshes, so that an answer to an earlier one is dropped.
    int generation_ = 0;
};

// The same with a search keyword handed to every page load.
template <typename T>
class BaseRefreshListSearchModel : public BaseRefreshListModel<T> {
public:
    virtual QCoro::Task<QList<T>> loadData(int pageNum, QString keyword) = 0;

    QCoro::Task<QList<T>> refresh(bool init = false, QString keyword = QString()) {
        keyword_ = keyword;
        QList<T> page = co_await BaseRefreshListModel<T>::refresh(init);
        co_return page;
    }

    QCoro::Task<> loadMore(QString keyword = QString()) {
        keyword_ = keyword;
        co_await BaseRefreshListModel<T>::loadMore();
    }

protected:
    QCoro::Task<QList<T>> loadData(int pageNum) final {
        QList<T> page = co_await loadData(pageNum, keyword_);
        co_return page;
    }

    void beforeRefresh(bool init) final {
        if (init) {
            this->setBusy();
        }
    }

private:
    QString keyword_;
};
