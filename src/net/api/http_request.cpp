/*
 * Helpers that fill in an HttpRequest.
 */
#include "net/api/http_request.h"

// Names match without regard to case, so setting "content-type" after "Content-Type" replaces the
// value instead of adding a second header.
void HttpRequest::setHeader(const QByteArray &name, const QByteArray &value) {
    for (auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

HttpRequest HttpRequest::to(QByteArray method, QString path, QList<QPair<QString, QString>> query) {
    HttpRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.query = std::move(query);
    return request;
}
