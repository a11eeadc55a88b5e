#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Per-request time limits in milliseconds; none means no limit.
struct TimeLimits {
    std::optional<int> connectMs;
    std::optional<int> sendMs;
    std::optional<int> receiveMs;
};

// One file of a multipart form: from memory, or from a file on disk when `filePath` is set.
struct FormFile {
    QString field;
    QString fileName;
    QByteArray contentType = "application/octet-stream";
    QByteArray bytes;
    QString filePath;
};

struct MultipartForm {
    QList<QPair<QString, QString>> fields;
    QList<FormFile> files;
};

// A request as services describe it; paths are relative to the client's base URL.
struct HttpRequest {
    enum class ResponseType { json, bytes };
    // How the client's disk cache serves the request: not at all (the default), by the response's
    // cache headers, or from a cached copy whenever there is one (for content that never changes).
    enum class CacheUse { none, byHeaders, preferCache };

    QByteArray method = "GET";
    QString path;
    QUrl url;  // an absolute address instead of the base URL and `path`, for pictures from anywhere
    QList<QPair<QString, QString>> query;
    std::optional<QJsonValue> jsonBody;
    // JSON already written, sent as it stands: for bodies whose key order the backend reads.
    std::optional<QByteArray> jsonText;
    std::optional<MultipartForm> form;
    QList<QPair<QByteArray, QByteArray>> headers;
    ResponseType responseType = ResponseType::json;
    TimeLimits limits;  // each limit given here replaces the client's own
    std::function<void(qint64 sent, qint64 total)> onSendProgress;
    CacheUse cacheUse = CacheUse::none;
    // For a request that creates a record: the network stack never sends it a second time on its
    // own, so a connection lost after sending fails instead (see OneShotBody).
    bool sendOnce = false;
    // Sent as to another origin: without the access token, and its failures are not our session's.
    bool anonymous = false;
    // The largest answer taken: a longer one fails while it arrives, and nothing of it is kept.
    std::optional<qint64> maxResponseBytes;
    // When given, the request is aborted (it fails as cancelled) as soon as this object is destroyed.
    QPointer<QObject> abortWith;

    static HttpRequest to(QByteArray method, QString path, QList<QPair<QString, QString>> query = {});
    bool hasBody() const { return jsonBody.has_value() || jsonText.has_value() || form.has_value(); }
    void setHeader(const QByteArray &name, const QByteArray &value);
};
