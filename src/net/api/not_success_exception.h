#pragma once

#include <QString>

#include <exception>
#include <optional>

// An envelope whose "code" is not 200; carries its "msg".
class NotSuccessException : public std::exception {
public:
    explicit NotSuccessException(std::optional<QString> message) : message_(std::move(message)) {}

    const std::optional<QString> &message() const { return message_; }
    // "NotExpectedException{respData: <msg or null>}"
    QString toString() const;
    const char *what() const noexcept override { return "NotSuccessException"; }

private:
    std::optional<QString> message_;
};
