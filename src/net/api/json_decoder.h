#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <qcoro/qcorotask.h>

// Decodes response bodies on a worker thread, so that large lists do not stall the interface.
class JsonDecoder {
public:
    struct Result {
        bool ok = false;
        QJsonValue value;
        QString problem;
    };

    static Result decode(const QByteArray &bytes);
    static QCoro::Task<Result> decodeOnWorker(QByteArray bytes);
    // "application/json", "text/json" or a named "+json" type ("application/problem+json"),
    // whatever the letter case and parameters.
    static bool isJsonContentType(const QByteArray &contentType);
};
