#pragma once

#include "view_model/view_state/view_state.h"

#include <QObject>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

// The model behind every page: a view state and, in the error state, its error.
// Models are held by std::shared_ptr; each of their coroutines keeps a shared_from_this()
// copy, so a page that closes mid-request never has a completion touch a dead model.
class BaseModel : public QObject, public std::enable_shared_from_this<BaseModel> {
    Q_OBJECT
public:
    explicit BaseModel(QObject *parent = nullptr) : QObject(parent) {}

    ViewState viewState() const { return viewState_; }
    const std::optional<ViewStateError> &viewStateError() const { return viewStateError_; }
    bool isBusy() const { return viewState_ == ViewState::busy; }
    bool isEmpty() const { return viewState_ == ViewState::empty; }
    bool isError() const { return viewState_ == ViewState::error; }
    bool disposed() const { return disposed_; }

    void setIdle() { setState(ViewState::idle); }
    void setBusy() { setState(ViewState::busy); }
    void setEmpty() { setState(ViewState::empty); }
    void setError(const std::exception_ptr &error, const QString &stackTrace = QString());

    // Shows the stored error's message as a toast on the next turn of the event loop.
    void showErrorMessage();
    // Shows a failed action in the loading overlay's error display.
    static void showErrorToast(const std::exception_ptr &error, const std::optional<QString> &errorMessage = {});

    void notifyListeners();
    virtual void dispose();

    // How a failed action is told: always by its error toast; with `toastAndErrorState` the page's
    // error state shows it too.
    enum class ActionFailure { toast, toastAndErrorState };

    // Awaits one action that changes data and answers whether it succeeded: true after showing
    // `successText` (when given) as a success, false after showing the failure.
    template <typename T>
    QCoro::Task<bool> runAction(QCoro::Task<T> action, QString successText = QString(),
                                ActionFailure failure = ActionFailure::toast) {
        auto keepAlive = shared_from_this();
        try {
            co_await std::move(action);
        } catch (...) {
            actionFailed(std::current_exception(), failure);
            co_return false;
        }
        actionSucceeded(successText);
        co_return true;
    }

Q_SIGNALS:
    // The model changed; the page rebuilds what it shows.
    void changed();

private:
    void setState(ViewState state);
    void actionFailed(const std::exception_ptr &error, ActionFailure failure);
    static void actionSucceeded(const QString &successText);

    bool disposed_ = false;
    ViewState viewState_ = ViewState::idle;
    std::optional<ViewStateError> viewStateError_;
};

// Writes an error (and its trace) between the error markers to the debug log.
void printErrorStack(const QString &error, const QString &stackTrace = QString());
