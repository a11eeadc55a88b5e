/*
 * Builds the devserver's HTTP/1.1 responses. The factories wrap data in the backend's {code, msg,
 * data} envelope, and head() and serialize() turn the result into bytes for a socket. The HTTP
 * status and the envelope's code are set separately, so an answer can be HTTP 200 and still carry
 * a failure code.
 */
#include "dev_response.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Gives the reason text for the statuses the devserver sends; any other status, such as 418, gets
// the generic "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 426:
        return "Upgrade Required";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

}  // namespace

// msg takes any JSON value so callers can pass null. The body is compact JSON sent as
// application/json.
DevResponse DevResponse::envelope(int status, int code, const QJsonValue &message, const QJsonValue &data) {
    QJsonObject object{{QStringLiteral("code"), code}, {QStringLiteral("msg"), message},
                       {QStringLiteral("data"), data}};
    return raw(status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact));
}

DevResponse DevResponse::ok(const QJsonValue &data) { return envelope(200, 200, QStringLiteral("操作成功"), data); }

DevResponse DevResponse::fail(const QString &message, int code) {
    return envelope(200, code, message, QJsonValue(QJsonValue::Null));
}

DevResponse DevResponse::unauthorized() {
    return envelope(401, 401, QStringLiteral("登录状态已失效，请重新登录"), QJsonValue(QJsonValue::Null));
}

DevResponse DevResponse::raw(int status, QByteArray contentType, QByteArray body) {
    DevResponse response;
    response.status = status;
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

// data is QJsonValue(), which serializes as null just like the explicit Null used elsewhere.
DevResponse DevResponse::notFound() { return envelope(404, 404, QStringLiteral("接口不存在"), QJsonValue()); }

DevResponse DevResponse::tooLarge() { return envelope(413, 413, QStringLiteral("文件过大"), QJsonValue()); }

// Content-Length is always the full body size. Extra headers follow in the order they were added,
// and a blank line ends the head.
QByteArray DevResponse::head() const {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\nContent-Type: " +
                      contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &[name, value] : headers) {
        head += name + ": " + value + "\r\n";
    }
    return head + "\r\n";
}

QByteArray DevResponse::serialize() const { return head() + body; }
