/*
 * Turns a caught exception into what the user is shown. The local visit helper rethrows the stored
 * exception and passes an HttpError to one callback and every other failure, as text, to another.
 * describe, classify and toastText each supply their own pair of callbacks. classify fills
 * errorMessage from describe first, then derives message and errorType, and falls back to
 * errorMessage when the derived message is empty. messageToShow later replaces the message of a
 * timeout-type error with the general network advice.
 */
#include "view_model/view_state/error_classifier.h"

#include "net/api/http_error.h"

namespace {

// Runs `onHttp` for a client error, `onOther` with the text form for anything else.
template <typename Result, typename OnHttp, typename OnOther>
Result visit(const std::exception_ptr &error, OnHttp onHttp, OnOther onOther) {
    // A null pointer reaches onOther with empty text and false; each caught exception passes true.
    if (!error) {
        return onOther(QString(), false);
    }
    try {
        std::rethrow_exception(error);
    } catch (const HttpError &httpError) {
        return onHttp(httpError);
    } catch (const NotSuccessException &exception) {
        return onOther(exception.toString(), true);
    } catch (const std::exception &exception) {
        return onOther(QString::fromUtf8(exception.what()), true);
    } catch (...) {
        return onOther(QStringLiteral("Unknown error"), true);
    }
}

}  // namespace

QString ErrorClassifier::describe(const std::exception_ptr &error) {
    return visit<QString>(
        error,
        [](const HttpError &httpError) {
            // Errors of kind other show their bare message; every other kind shows its full text
            // form.
            return httpError.kind() == HttpError::Kind::other ? httpError.message() : httpError.toString();
        },
        [](const QString &text, bool) { return text; });
}

ViewStateError ErrorClassifier::classify(const std::exception_ptr &error) {
    ViewStateError state;
    state.errorMessage = describe(error);
    state.message = visit<QString>(
        error,
        [&state](const HttpError &httpError) -> QString {
            // Timeout is checked before the kind, so a timeout of any kind gets the timeout text
            // and the type that makes messageToShow show the network advice.
            if (httpError.isTimeout()) {
                state.errorType = ViewStateErrorType::networkTimeOutError;
                return timeoutMessage;
            }
            if (httpError.kind() != HttpError::Kind::other) {
                return httpError.message();
            }
            switch (httpError.inner()) {
            case HttpError::Inner::notSuccess:
                // A refusal without a message gives empty text here, which the fallback below
                // replaces with errorMessage.
                return httpError.notSuccessException()->message().value_or(QString());
            case HttpError::Inner::socket:
                // A socket failure gets the same type as a timeout, so it also ends up showing the
                // network advice.
                state.errorType = ViewStateErrorType::networkTimeOutError;
                return socketMessage;
            default:
                return httpError.message();
            }
        },
        [](const QString &, bool) { return QString(); });
    if (state.message.isEmpty()) {
        state.message = state.errorMessage;
    }
    return state;
}

std::optional<QString> ErrorClassifier::toastText(const std::exception_ptr &error,
                                                  const std::optional<QString> &message) {
    const std::optional<QString> text = visit<std::optional<QString>>(
        error,
        [](const HttpError &httpError) -> std::optional<QString> {
            // A cancelled request shows the same toast as a timeout or a socket failure.
            if (httpError.isTimeout() || httpError.kind() == HttpError::Kind::cancelled) {
                return networkTimeoutToast;
            }
            if (httpError.kind() == HttpError::Kind::badResponse) {
                return httpError.message();
            }
            switch (httpError.inner()) {
            case HttpError::Inner::notSuccess:
                return httpError.notSuccessException()->message();
            case HttpError::Inner::socket:
                return networkTimeoutToast;
            default:
                return unknownToast;
            }
        },
        [&message](const QString &, bool) { return message; });
    // Empty text counts as none, so an error never produces an empty toast.
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    return text;
}

QString ErrorClassifier::messageToShow(const ViewStateError &error) {
    return error.errorType == ViewStateErrorType::networkTimeOutError ? networkAdvice : error.message;
}
