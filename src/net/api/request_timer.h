#pragma once

#include "net/api/http_error.h"
#include "net/api/http_request.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QNetworkReply;

// Enforces a request's connect, send and receive limits on its reply. When a limit
// fires, the reply is aborted and firedKind() tells which limit it was, so that a
// time-out is not mistaken for a cancel (both end the reply as OperationCanceledError).
class RequestTimer : public QObject {
    Q_OBJECT
public:
    RequestTimer(QNetworkReply *reply, TimeLimits limits, bool hasBody);

    std::optional<HttpError::Kind> firedKind() const { return fired_; }
    int firedLimitMs() const { return firedLimitMs_; }

private:
    enum class Phase { connecting, sending, receiving, done };

    void enter(Phase phase);
    void onBytesSent(qint64 sent, qint64 total);
    void onRequestSent();
    void onResponseStarted();
    void onLimitReached();

    QNetworkReply *reply_;
    TimeLimits limits_;
    bool hasBody_;
    Phase phase_ = Phase::connecting;
    QTimer timer_;
    std::optional<HttpError::Kind> fired_;
    int firedLimitMs_ = 0;
};
