#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// A response as the interceptors and services see it.
struct HttpResponse {
    enum class Payload { bytes, text, json };

    int statusCode = 0;
    QByteArray contentType;
    QByteArray bytes;    // the raw body
    Payload payload = Payload::text;
    QString text;        // the body as UTF-8 text, unless bytes were asked for
    QJsonValue data;     // the decoded JSON; the envelope's "data" once unwrapped
};
