/*
 * Shows either a page's content or a state view chosen from its model's viewState, and rebuilds
 * that view on every changed signal of the model.
 */
#include "ui/view_state/view_model_host.h"

#include "ui/view_state/view_state_busy_view.h"
#include "ui/view_state/view_state_view.h"

ViewModelHost::ViewModelHost(std::shared_ptr<BaseModel> model, QWidget *content, Settings settings, QWidget *parent)
    : QStackedWidget(parent), model_(std::move(model)), content_(content), settings_(std::move(settings)) {
    addWidget(content_);
    connect(model_.get(), &BaseModel::changed, this, &ViewModelHost::showState);
    // showState runs once so the first frame matches the model; onModelReady runs after the
    // connection, so any state change it causes is shown.
    showState();
    if (settings_.onModelReady) {
        settings_.onModelReady();
    }
}

ViewModelHost::~ViewModelHost() {
    // The connection is cut before dispose, so a changed signal emitted during disposal does not
    // rebuild views in a widget that is being destroyed.
    disconnect(model_.get(), nullptr, this, nullptr);
    model_->dispose();
}

void ViewModelHost::showState() {
    // The previous state view is dropped on every call, even when the state has not changed.
    // deleteLater is used because the call may come from that view's own retry.
    if (stateView_) {
        removeWidget(stateView_);
        stateView_->deleteLater();
        stateView_ = nullptr;
    }
    const ViewState state = model_->viewState();
    // With emptyShowsContent, empty is treated like idle, and the page's content shows its own
    // empty view.
    if (state == ViewState::idle || (state == ViewState::empty && settings_.emptyShowsContent)) {
        setCurrentWidget(content_);
        return;
    }
    switch (state) {
    // Already handled above; this case only keeps the switch covering every state.
    case ViewState::idle:
        return;
    case ViewState::busy:
        stateView_ = new ViewStateBusyView(this);
        break;
    case ViewState::error:
        stateView_ = ViewStateView::error(model_->viewStateError(), settings_.onRetry, this);
        break;
    case ViewState::empty:
        // The retry is passed only with emptyRetries; otherwise the empty view gets an empty
        // function.
        stateView_ = ViewStateView::empty(settings_.emptyMessage, settings_.emptyImage, this,
                                          settings_.emptyRetries ? settings_.onRetry : std::function<void()>());
        break;
    }
    addWidget(stateView_);
    setCurrentWidget(stateView_);
}
