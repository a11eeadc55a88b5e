#pragma once

#include "net/api/http_request.h"
#include "net/api/http_response.h"
#include "net/interceptor/interceptor.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

class QNetworkReply;

// An HTTP client with a base URL, default time limits and a chain of interceptors.
// Failures are thrown as HttpError. A request never outlives the client that sent it: the
// client's end aborts what is still in flight, as abortAll() does.
class BaseHttp : public QObject {
    Q_OBJECT
public:
    BaseHttp(QString baseUrl, TimeLimits limits, std::vector<std::unique_ptr<Interceptor>> interceptors);
    ~BaseHttp() override;

    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<HttpResponse> get(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<HttpResponse> post(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<HttpResponse> postJson(QString path, QJsonValue body);
    // The body as written, for records whose key order matters.
    QCoro::Task<HttpResponse> postJsonText(QString path, QByteArray jsonText);

    QString baseUrl() const { return baseUrl_; }
    // Keeps answers in `directory`, up to `maxBytes`, for the requests that ask for the cache.
    void enableDiskCache(const QString &directory, qint64 maxBytes);
    // Drops the cached answer for this address, if any.
    void removeFromCache(const QUrl &url);

    // The limits that apply to a request: its own, else the client's.
    TimeLimits effectiveLimits(const TimeLimits &own) const;
    QUrl urlFor(const HttpRequest &request) const;

    // Requests sent and not yet ended, counting those whose answer is still being decoded.
    int requestsInFlight() const { return inFlight_; }
    // Aborts every request whose answer has not arrived. Each awaiting caller resumes before this
    // returns and gets an HttpError of kind `cancelled`; requests started meanwhile are aborted too.
    void abortAll();

Q_SIGNALS:
    // The last request in flight ended.
    void allRequestsFinished();

private:
    class InFlight;

    QNetworkReply *start(const HttpRequest &request);
    void restoreDiskCacheFolder();
    QCoro::Task<HttpResponse> readResponse(QNetworkReply *reply, const HttpRequest &request);
    QCoro::Task<> refuseFailingEnvelope(const HttpRequest &request, QByteArray bytes) const;
    // Runs the interceptors' onResponse; a failing envelope becomes an HttpError.
    void intercept(const HttpRequest &request, HttpResponse &response) const;
    void forgetCachedAnswer(const HttpRequest &request);
    HttpError failureOf(QNetworkReply *reply) const;
    bool isOwnOrigin(const HttpRequest &request) const;
    void reportError(const HttpRequest &request, const HttpError &error) const;

    QString baseUrl_;
    TimeLimits limits_;
    std::vector<std::unique_ptr<Interceptor>> interceptors_;
    QNetworkAccessManager network_;
    QSet<QNetworkReply *> unanswered_;
    int inFlight_ = 0;
};
