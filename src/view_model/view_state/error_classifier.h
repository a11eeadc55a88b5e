#pragma once

#include "view_model/view_state/view_state.h"

#include <exception>
#include <optional>

// The one mapping from a caught failure to what the user is told.
class ErrorClassifier {
public:
    // The error state of a failed load.
    static ViewStateError classify(const std::exception_ptr &error);
    // The text of the loading overlay's error display for a failed action; none for nothing.
    static std::optional<QString> toastText(const std::exception_ptr &error, const std::optional<QString> &message);
    // What showErrorMessage() says for a stored error.
    static QString messageToShow(const ViewStateError &error);
    // The caught error's text form.
    static QString describe(const std::exception_ptr &error);

    static inline const QString timeoutMessage = QStringLiteral("连接超时");
    static inline const QString socketMessage = QStringLiteral("网络错误");
    static inline const QString networkAdvice = QStringLiteral("网络连接异常,请检查网络或稍后重试");
    static inline const QString networkTimeoutToast = QStringLiteral("网络连接超时");
    static inline const QString unknownToast = QStringLiteral("出现未知错误");
};
