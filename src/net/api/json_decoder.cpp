/*
 * Parses response bodies into JSON values, scalars included, on the calling thread or a worker,
 * and tells from a Content-Type whether a body is JSON.
 */
#include "net/api/json_decoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

JsonDecoder::Result JsonDecoder::decode(const QByteArray &bytes) {
    QJsonParseError error{};
    const QByteArray trimmed = bytes.trimmed();
    if (trimmed.startsWith('{') || trimmed.startsWith('[')) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            return Result{false, QJsonValue(), error.errorString()};
        }
        return Result{true, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()),
                      QString()};
    }
    // A scalar ("true", "12", "\"text\""): wrapped, because documents hold only objects and arrays.
    const QJsonDocument document = QJsonDocument::fromJson("[" + bytes + "]", &error);
    // A body like "1, 2" becomes a two-element array and an empty body an empty one; both fail the
    // size check.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        return Result{false, QJsonValue(), error.errorString()};
    }
    return Result{true, document.array().first(), QString()};
}

QCoro::Task<JsonDecoder::Result> JsonDecoder::decodeOnWorker(QByteArray bytes) {
    // GCC 12 mishandles temporaries in "co_return co_await"; keep each step in a local.
    QFuture<Result> future = QtConcurrent::run([bytes] { return decode(bytes); });
    Result result = co_await future;
    co_return result;
}

bool JsonDecoder::isJsonContentType(const QByteArray &contentType) {
    // "Application/JSON; charset=utf-8" gives "application/json".
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    const qsizetype slash = mediaType.indexOf('/');
    // No slash, or a slash first ("/json"), means there is no type.
    if (slash <= 0) {
        return false;
    }
    const QByteArray type = mediaType.left(slash);
    const QByteArray subtype = mediaType.mid(slash + 1);
    // A bare "json" subtype counts only under application or text; "application/+json" fails the
    // suffix check below.
    if (subtype == "json") {
        return type == "application" || type == "text";
    }
    // A structured-syntax suffix needs a name in front of it ("application/problem+json").
    return subtype.endsWith("+json") && subtype.size() > qsizetype(qstrlen("+json"));
}
