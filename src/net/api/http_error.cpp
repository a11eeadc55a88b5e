/*
 * Builds each kind of HttpError through a named factory that fills only the fields that kind
 * carries, and renders errors as "HttpError [kind]: message".
 */
#include "net/api/http_error.h"

namespace {

QString kindName(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::connectTimeout:
        return QStringLiteral("connectTimeout");
    case HttpError::Kind::sendTimeout:
        return QStringLiteral("sendTimeout");
    case HttpError::Kind::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case HttpError::Kind::badResponse:
        return QStringLiteral("badResponse");
    case HttpError::Kind::cancelled:
        return QStringLiteral("cancelled");
    case HttpError::Kind::other:
        return QStringLiteral("other");
    }
    // Reached only with a value outside the listed enumerators; such a kind gets an empty name.
    return QString();
}

}  // namespace

HttpError HttpError::timeout(Kind kind, int limitMs) {
    // Any kind other than the two named ones reads "Receiving", so connectTimeout with 5000 gives
    // "Connecting timed out [5000ms]".
    const QString phase = kind == Kind::connectTimeout ? QStringLiteral("Connecting")
                          : kind == Kind::sendTimeout  ? QStringLiteral("Sending")
                                                       : QStringLiteral("Receiving");
    return HttpError(kind, Inner::none, QStringLiteral("%1 timed out [%2ms]").arg(phase).arg(limitMs));
}

HttpError HttpError::badResponse(int statusCode, QByteArray body, QJsonValue json) {
    // Status 404 gives the message "Http status error [404]"; the raw body and its decoded JSON
    // are kept for callers.
    HttpError error(Kind::badResponse, Inner::none, QStringLiteral("Http status error [%1]").arg(statusCode));
    error.statusCode_ = statusCode;
    error.responseBody_ = std::move(body);
    error.responseJson_ = std::move(json);
    return error;
}

HttpError HttpError::cancelled() { return HttpError(Kind::cancelled, Inner::none, QStringLiteral("Request cancelled")); }

HttpError HttpError::notSuccess(const NotSuccessException &exception) {
    HttpError error(Kind::other, Inner::notSuccess, exception.toString());
    // The status is fixed at 200 here, not read from any response, so statusCode() is present for
    // this error even though its kind is other.
    error.statusCode_ = 200;
    error.notSuccess_ = exception;
    return error;
}

HttpError HttpError::socket(const QString &description) {
    return HttpError(Kind::other, Inner::socket, QStringLiteral("SocketException: ") + description);
}

HttpError HttpError::otherError(const QString &description) {
    return HttpError(Kind::other, Inner::otherError, description);
}

// Only the three phase timeouts count; cancelled and badResponse do not.
bool HttpError::isTimeout() const {
    return kind_ == Kind::connectTimeout || kind_ == Kind::sendTimeout || kind_ == Kind::receiveTimeout;
}

QString HttpError::toString() const {
    return QStringLiteral("HttpError [%1]: %2").arg(kindName(kind_), message_);
}
