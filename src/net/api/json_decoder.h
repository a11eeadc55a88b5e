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
    // "application/json" or any "+json" media type, parameters ignored.
    static bool isJsonContentType(const QByteArray &contentType);
};
