/*
 * Unwraps the backend envelope from JSON responses and commits a logout on HTTP 401. A body that
 * is not an envelope is logged and passes through unchanged.
 */
#include "net/interceptor/api_interceptor.h"

#include "manager/event_bus.h"
#include "net/api/response_data.h"

#include <QDebug>

void ApiInterceptor::onResponse(HttpResponse &response) {
    QString problem;
    // A non-JSON payload is not decoded, so problem stays empty and the generic text below is
    // logged.
    const auto envelope = response.payload == HttpResponse::Payload::json
                              ? ResponseData::read(response.data, &problem)
                              : std::nullopt;
    if (!envelope) {
        if (problem.isEmpty()) {
            problem = QStringLiteral("the body is not JSON");
        }
        qDebug().noquote() << "---------ApiInterceptor: " + problem;
        return;  // raw downloads and texts pass through unchanged
    }
    if (!envelope->success()) {
        throw NotSuccessException(envelope->message);
    }
    response.data = envelope->data;
}

void ApiInterceptor::onError(const HttpError &error) {
    // An error without a status counts as 500 and so never logs out.
    const int status = error.statusCode().value_or(500);
    if (status != 401) {
        return;
    }
    // The 401 body may carry a "msg" to send with the logout; if it is no envelope, the logout
    // goes without one.
    const auto envelope = ResponseData::read(error.responseJson());
    if (envelope) {
        EventBus::instance().commit(EventBus::logout, envelope->message);
    } else {
        EventBus::instance().commit(EventBus::logout);
    }
}
