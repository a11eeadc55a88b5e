#pragma once

#include "net/api/http_error.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QString>

// The message a request ends with: the envelope's "msg" when the server refused it (in a failing
// envelope, or in the envelope of an HTTP error such as 400), a description of any other failure,
// "" when it succeeded.
template <typename T>
QString refusalOf(QCoro::Task<T> task) {
    try {
        TestAwait::waitFor(std::move(task));
    } catch (const HttpError &error) {
        if (const std::optional<NotSuccessException> &refusal = error.notSuccessException();
            refusal && refusal->message()) {
            return *refusal->message();
        }
        const QJsonValue message = error.responseJson().toObject().value(QStringLiteral("msg"));
        return message.isString() ? message.toString() : QStringLiteral("<%1>").arg(error.toString());
    } catch (const std::exception &error) {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(error.what()));
    }
    return QString();
}
