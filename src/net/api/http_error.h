#pragma once

#include "net/api/not_success_exception.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <exception>
#include <optional>

// A failed request: the one error type that services let travel to view models.
class HttpError : public std::exception {
public:
    enum class Kind { connectTimeout, sendTimeout, receiveTimeout, badResponse, cancelled, other };
    // What lies behind a failure of kind `other`.
    enum class Inner { none, notSuccess, socket, otherError };

    static HttpError timeout(Kind kind, int limitMs);
    static HttpError badResponse(int statusCode, QByteArray body, QJsonValue json);
    static HttpError cancelled();
    static HttpError notSuccess(const NotSuccessException &exception);
    static HttpError socket(const QString &description);
    static HttpError otherError(const QString &description);

    Kind kind() const { return kind_; }
    Inner inner() const { return inner_; }
    bool isTimeout() const;
    // The HTTP status of the response behind the error; none without a response.
    std::optional<int> statusCode() const { return statusCode_; }
    QByteArray responseBody() const { return responseBody_; }
    QJsonValue responseJson() const { return responseJson_; }
    const std::optional<NotSuccessException> &notSuccessException() const { return notSuccess_; }
    // The error's own text, "Http status error [401]" for a bad response.
    QString message() const { return message_; }
    QString toString() const;
    const char *what() const noexcept override { return "HttpError"; }

private:
    HttpError(Kind kind, Inner inner, QString message) : kind_(kind), inner_(inner), message_(std::move(message)) {}

    Kind kind_;
    Inner inner_;
    QString message_;
    std::optional<int> statusCode_;
    QByteArray responseBody_;
    QJsonValue responseJson_;
    std::optional<NotSuccessException> notSuccess_;
};
