/*
 * Holds the view state with its error, notifies through the changed signal, and turns errors into
 * log lines and user feedback. setState clears the error before notifying, while setError
 * classifies the error first. Once dispose() has run, notifications and the queued error message
 * are suppressed.
 */
#include "view_model/base/base_model.h"

#include "manager/feedback.h"
#include "net/api/http_error.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QTimer>

// The trace is printed between its own marker lines, and only when one was given.
void printErrorStack(const QString &error, const QString &stackTrace) {
    qDebug().noquote() << QStringLiteral("<-----↓↓↓↓↓↓↓↓↓↓-----error-----↓↓↓↓↓↓↓↓↓↓----->\n") + error +
                              QStringLiteral("\n<-----↑↑↑↑↑↑↑↑↑↑-----error-----↑↑↑↑↑↑↑↑↑↑----->");
    if (!stackTrace.isEmpty()) {
        qDebug().noquote() << QStringLiteral("<-----↓↓↓↓↓↓↓↓↓↓-----trace-----↓↓↓↓↓↓↓↓↓↓----->\n") + stackTrace +
                                  QStringLiteral("\n    <-----↑↑↑↑↑↑↑↑↑↑-----trace-----↑↑↑↑↑↑↑↑↑↑----->");
    }
}

namespace {

// Rethrows to test the type: the answer is true only for an HttpError whose inner kind is
// notSuccess, and false for any other exception.
bool isNotSuccess(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpError &httpError) {
        return httpError.inner() == HttpError::Inner::notSuccess;
    } catch (...) {
        return false;
    }
}

}  // namespace

void BaseModel::setState(ViewState state) {
    viewStateError_.reset();
    viewState_ = state;
    notifyListeners();
}

// The error is in place before listeners hear of the change: a page builds its error view
// from it while it is being notified.
void BaseModel::setError(const std::exception_ptr &error, const QString &stackTrace) {
    const ViewStateError classified = ErrorClassifier::classify(error);
    viewState_ = ViewState::error;
    viewStateError_ = classified;
    notifyListeners();
    // For a notSuccess HTTP error the stack trace is left out of the log; a null error keeps the
    // trace.
    printErrorStack(classified.errorMessage, error && isNotSuccess(error) ? QString() : stackTrace);
}

void BaseModel::showErrorMessage() {
    if (!viewStateError_ || disposed_) {
        return;
    }
    const QString text = ErrorClassifier::messageToShow(*viewStateError_);
    // The toast is posted to a later turn of the event loop with the text captured by value, so it
    // does not touch the model afterwards.
    QTimer::singleShot(0, [text] { Feedback::toast(text); });
}

void BaseModel::showErrorToast(const std::exception_ptr &error, const std::optional<QString> &errorMessage) {
    const auto text = ErrorClassifier::toastText(error, errorMessage);
    // toastText may answer nothing, and then no error is shown.
    if (text) {
        Feedback::showError(*text);
    }
}

void BaseModel::actionFailed(const std::exception_ptr &error, ActionFailure failure) {
    // Only toastAndErrorState also changes the view state; the toast is attempted in either case.
    if (failure == ActionFailure::toastAndErrorState) {
        setError(error);
    }
    showErrorToast(error);
}

void BaseModel::actionSucceeded(const QString &successText) {
    if (!successText.isEmpty()) {
        Feedback::showSuccess(successText);
    }
}

void BaseModel::notifyListeners() {
    if (!disposed_) {
        Q_EMIT changed();
    }
}

void BaseModel::dispose() {
    disposed_ = true;
    qDebug().noquote() << QStringLiteral("view_state_model dispose -->") + QString::fromLatin1(metaObject()->className());
}
