#pragma once

#include "ui/components/refresh_list_view.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/base/refresh_controller.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class QAbstractItemDelegate;
class QAbstractItemModel;

// How a page shows a list that loads whole; see scaffoldWholeList.
struct WholeListSettings {
    QAbstractItemModel *rows = nullptr;         // the model's rows, as the page builds them
    QAbstractItemDelegate *delegate = nullptr;  // none keeps the view's own
    ViewModelHost::Settings host;               // the empty view's texts; the retry reloads behind the busy view
};

// A pull-down reload of a whole list: the header follows it, there is never a further page, and a
// failure is told as a toast while the page is still shown.
template <typename Model>
QCoro::Task<> pullWholeList(std::weak_ptr<Model> weak, QPointer<RefreshController> controller, QPointer<QWidget> page) {
    auto model = weak.lock();
    if (!model) {
        co_return;
    }
    const bool loaded = co_await model->refresh();
    if (controller) {
        if (loaded) {
            controller->refreshCompleted();
        } else {
            controller->refreshFailed();
        }
        controller->loadNoData();
    }
    if (page && page->isVisible() && model->isError()) {
        model->showErrorMessage();
    }
}

// The wiring of a page whose list loads whole (BaseListModel) behind the pull-to-refresh view: the
// rows, pull-down (no pull-up), the standard views with their retry and the first load. Answers the
// host to place in the page's layout.
template <typename Model>
ViewModelHost *scaffoldWholeList(QWidget *page, const std::shared_ptr<Model> &model, RefreshListView *view,
                                 WholeListSettings settings) {
    const std::weak_ptr<Model> weak = model;
    if (settings.rows) {
        view->setModel(settings.rows);
    }
    if (settings.delegate) {
        view->setItemDelegate(settings.delegate);
    }
    auto *controller = new RefreshController();
    controller->setParent(view);
    controller->loadNoData();
    const QPointer<RefreshController> guardedController(controller);
    const QPointer<QWidget> guardedPage(page);
    view->bind(controller,
               [weak, guardedController, guardedPage] { pullWholeList(weak, guardedController, guardedPage); }, {});
    ViewModelHost::Settings host = std::move(settings.host);
    const auto initData = [weak] {
        if (auto alive = weak.lock()) {
            alive->initData();
        }
    };
    host.onRetry = initData;
    host.onModelReady = initData;
    return new ViewModelHost(model, view, std::move(host), page);
}
