#pragma once

#include "manager/feedback.h"

#include <qcoro/qcorotask.h>

// Runs an action under the loading overlay; the overlay goes away when the action ends,
// whether it succeeded or failed (the failure then travels on to the caller).
template <typename T>
QCoro::Task<T> showProgressDialog(QCoro::Task<T> action) {
    Feedback::showLoading();
    try {
        T result = co_await action;
        Feedback::dismissLoading();
        co_return result;
    } catch (...) {
        Feedback::dismissLoading();
        throw;
    }
}
