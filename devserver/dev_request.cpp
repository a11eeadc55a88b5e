/*
 * Turns a received request into JSON views: its body, its query parameters, and the entry the
 * request log keeps.
 */
#include "dev_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Only an object or array body is returned; an empty body, invalid JSON or a bare scalar gives
// null.
QJsonValue DevRequest::json() const {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        return document.object();
    }
    if (document.isArray()) {
        return document.array();
    }
    return QJsonValue();
}

QJsonObject DevRequest::queryObject() const {
    QJsonObject object;
    // Values are fully decoded. A repeated key keeps its last value, because insert replaces an
    // existing key.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        object.insert(key, value);
    }
    return object;
}

QJsonObject DevRequest::record() const {
    QJsonObject recorded{{QStringLiteral("method"), QString::fromLatin1(method)},
                         {QStringLiteral("path"), path},
                         {QStringLiteral("query"), queryObject()},
                         {QStringLiteral("body"), json()},
                         {QStringLiteral("authorized"), !authorization.isEmpty()}};
    // JSON bodies also as sent, so that tests see their key order; uploads are not copied.
    if (contentType.startsWith("application/json")) {
        recorded.insert(QStringLiteral("bodyText"), QString::fromUtf8(body));
    }
    return recorded;
}
