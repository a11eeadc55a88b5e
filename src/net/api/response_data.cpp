/*
 * Decodes a JSON body into the backend's envelope, checking the types of "code" and "msg" and
 * keeping "data" as it stands. Failures return an empty optional instead of throwing, and give
 * their reason through the optional problem text.
 */
#include "net/api/response_data.h"

#include <QJsonObject>

#include <cmath>

std::optional<ResponseData> ResponseData::read(const QJsonValue &body, QString *problem) {
    auto fail = [problem](const QString &why) -> std::optional<ResponseData> {
        if (problem) {
            *problem = why;
        }
        return std::nullopt;
    };
    if (!body.isObject()) {
        return fail(QStringLiteral("the body is not a JSON object"));
    }
    const QJsonObject object = body.toObject();
    const QJsonValue code = object.value(QStringLiteral("code"));
    const double number = code.toDouble();
    // A code of 200.5 or 3e9 fails here, because the int cast on the next lines needs a whole
    // number within ±2147483647. A missing "code" reads as undefined, not double, so it fails too.
    if (!code.isDouble() || std::trunc(number) != number || std::abs(number) > 2147483647.0) {
        return fail(QStringLiteral("\"code\" is not an integer"));
    }
    const QJsonValue message = object.value(QStringLiteral("msg"));
    if (!message.isUndefined() && !message.isNull() && !message.isString()) {
        return fail(QStringLiteral("\"msg\" is not a text"));
    }
    ResponseData envelope;
    envelope.code = int(number);
    if (message.isString()) {
        envelope.message = message.toString();
    }
    envelope.data = object.value(QStringLiteral("data"));
    // An absent "data" is stored as JSON null, so an envelope without data and one with "data":
    // null look the same to callers.
    if (envelope.data.isUndefined()) {
        envelope.data = QJsonValue(QJsonValue::Null);
    }
    return envelope;
}
