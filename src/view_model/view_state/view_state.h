#pragma once

#include <QString>

enum class ViewState { idle, busy, empty, error };

enum class ViewStateErrorType { defaultError, networkTimeOutError, unauthorizedError, emptyError };

struct ViewStateError {
    ViewStateErrorType errorType = ViewStateErrorType::defaultError;
    QString message;       // for the user; never empty after classification
    QString errorMessage;  // the caught error's text form
};
