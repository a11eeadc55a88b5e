#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// A response of the devserver: most carry the backend's envelope.
struct DevResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;  // beyond Content-Type and Content-Length

    static DevResponse ok(const QJsonValue &data = QJsonValue(QJsonValue::Null));
    // A non-success envelope with a Chinese message, HTTP status 200 as the backend sends it.
    static DevResponse fail(const QString &message, int code = 500);
    static DevResponse envelope(int status, int code, const QJsonValue &message, const QJsonValue &data);
    static DevResponse unauthorized();
    static DevResponse raw(int status, QByteArray contentType, QByteArray body);
    static DevResponse notFound();
    // 413 for a body over the devserver's size limit.
    static DevResponse tooLarge();

    QByteArray serialize() const;
    QByteArray head() const;
};
