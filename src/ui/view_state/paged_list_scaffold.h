#pragma once

#include "ui/components/refresh_list_view.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/base/base_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class CompanySelectModel;
class QAbstractItemDelegate;
class QAbstractItemModel;

// How a page shows its paged list; see scaffoldPagedList.
struct PagedListSettings {
    QAbstractItemModel *rows = nullptr;         // the model's rows, as the page builds them
    QAbstractItemDelegate *delegate = nullptr;  // none keeps the view's own
    std::function<void()> reload;               // page 1 again: the retry of the standard views
    std::function<void()> pullDown;             // when a pull differs from reload()
    std::function<void()> firstLoad;            // when the first load differs from initData()
    // Every notification of `companies` calls `onOrganizationChanged` (reload() when none): a list of
    // the selected organization loads page 1 again whatever changed.
    std::shared_ptr<CompanySelectModel> companies;
    std::function<void()> onOrganizationChanged;
    ViewModelHost::Settings host;  // the empty view's texts; its actions come from above
};

// Calls `reload` on every notification of `companies` while `page` lives.
void connectOrganizationReload(QWidget *page, const std::shared_ptr<CompanySelectModel> &companies,
                               std::function<void()> reload);

// The wiring every page of a paged list repeats: the rows in the pull-to-refresh view, pull-down
// and load-more (only while the list has rows), the standard views around it, the reloads on
// the organization's notifications. Answers the host to place in the page's layout.
template <typename Model>
ViewModelHost *scaffoldPagedList(QWidget *page, const std::shared_ptr<Model> &model, RefreshListView *view,
                                 PagedListSettings settings) {
    const std::weak_ptr<Model> weak = model;
    if (settings.rows) {
        view->setModel(settings.rows);
    }
    if (settings.delegate) {
        view->setItemDelegate(settings.delegate);
    }
    std::function<void()> pullDown = settings.pullDown ? settings.pullDown : settings.reload;
    view->bind(model->refreshController(), std::move(pullDown), [weak] {
        if (auto alive = weak.lock(); alive && !alive->list.isEmpty()) {
            alive->loadMore();
        }
    });
    if (settings.companies) {
        connectOrganizationReload(page, settings.companies,
                                  settings.onOrganizationChanged ? settings.onOrganizationChanged : settings.reload);
    }
    ViewModelHost::Settings host = std::move(settings.host);
    host.onRetry = settings.reload;
    host.onModelReady = settings.firstLoad;
    if (!host.onModelReady) {
        host.onModelReady = [weak] {
            if (auto alive = weak.lock()) {
                alive->initData();
            }
        };
    }
    return new ViewModelHost(model, view, std::move(host), page);
}

// Awaits a page's reload, then tells the model's failure as a toast while the page is still shown
// (a hidden tab reloading for another organization stays silent).
template <typename T>
QCoro::Task<> tellReloadFailure(QPointer<QWidget> page, std::weak_ptr<BaseModel> model, QCoro::Task<T> reload) {
    co_await std::move(reload);
    if (auto alive = model.lock(); alive && page && page->isVisible() && alive->isError()) {
        alive->showErrorMessage();
    }
}
