#include "net/api/request_timer.h"

#include <QNetworkReply>

RequestTimer::RequestTimer(QNetworkReply *reply, TimeLimits limits, bool hasBody)
    : QObject(reply), reply_(reply), limits_(limits), hasBody_(hasBody) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RequestTimer::onLimitReached);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 sent, qint64 total) { onBytesSent(sent, total); });
    connect(reply, &QNetworkReply::requestSent, this, &RequestTimer::onRequestSent);
    connect(reply, &QNetworkReply::metaDataChanged, this, &RequestTimer::onResponseStarted);
    connect(reply, &QNetworkReply::readyRead, this, &RequestTimer::onResponseStarted);
    connect(reply, &QNetworkReply::finished, this, [this] { enter(Phase::done); });
    enter(Phase::connecting);
}

void RequestTimer::enter(Phase phase) {
    phase_ = phase;
    timer_.stop();
    std::optional<int> limit;
    switch (phase) {
    case Phase::connecting:
        limit = limits_.connectMs;
        break;
    case Phase::sending:
        limit = limits_.sendMs;
        break;
    case Phase::receiving:
        limit = limits_.receiveMs;
        break;
    case Phase::done:
        break;
    }
    if (limit && *limit > 0) {
        timer_.start(*limit);
    }
}

// Upload progress counts bytes the socket really wrote: the first means the connection
// stands, the last that the body is sent.
void RequestTimer::onBytesSent(qint64 sent, qint64 total) {
    if (phase_ == Phase::connecting && sent > 0) {
        enter(Phase::sending);
    }
    if (phase_ == Phase::sending && total > 0 && sent >= total) {
        enter(Phase::receiving);
    }
}

// Qt reports a request with a body as sent once the body is handed over, long before it
// left; so this marks the end of sending only for requests without a body.
void RequestTimer::onRequestSent() {
    if (!hasBody_ && phase_ == Phase::connecting) {
        enter(Phase::receiving);
    }
}

// Some servers answer before the request is fully read; the response's start ends sending.
void RequestTimer::onResponseStarted() {
    if (phase_ == Phase::connecting || phase_ == Phase::sending) {
        enter(Phase::receiving);
    }
}

void RequestTimer::onLimitReached() {
    switch (phase_) {
    case Phase::connecting:
        fired_ = HttpError::Kind::connectTimeout;
        firedLimitMs_ = limits_.connectMs.value_or(0);
        break;
    case Phase::sending:
        fired_ = HttpError::Kind::sendTimeout;
        firedLimitMs_ = limits_.sendMs.value_or(0);
        break;
    case Phase::receiving:
        fired_ = HttpError::Kind::receiveTimeout;
        firedLimitMs_ = limits_.receiveMs.value_or(0);
        break;
    case Phase::done:
        return;
    }
    reply_->abort();
}
