#pragma once

#include "net/api/http_request.h"
#include "net/api/http_response.h"
#include "net/interceptor/interceptor.h"

#include <QNetworkAccessManager>
#include <QString>

#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

class QNetworkReply;

// An HTTP client with a base URL, default time limits and a chain of interceptors.
// Failures are thrown as HttpError; a request never outlives the client that sent it.
class BaseHttp {
public:
    BaseHttp(QString baseUrl, TimeLimits limits, std::vector<std::unique_ptr<Interceptor>> interceptors);
    virtual ~BaseHttp();

    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<HttpResponse> get(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<HttpResponse> post(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<HttpResponse> postJson(QString path, QJsonValue body);

    QString baseUrl() const { return baseUrl_; }

    // The limits that apply to a request: its own, else the client's.
    TimeLimits effectiveLimits(const TimeLimits &own) const;
    QUrl urlFor(const HttpRequest &request) const;

private:
    QNetworkReply *start(const HttpRequest &request);
    QCoro::Task<HttpResponse> readResponse(QNetworkReply *reply, const HttpRequest &request);
    HttpError failureOf(QNetworkReply *reply) const;
    void reportError(const HttpError &error) const;

    QString baseUrl_;
    TimeLimits limits_;
    std::vector<std::unique_ptr<Interceptor>> interceptors_;
    QNetworkAccessManager network_;
};
