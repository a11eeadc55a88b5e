#include "net/api/response_size_guard.h"

#include <QNetworkReply>

ResponseSizeGuard::ResponseSizeGuard(QNetworkReply *reply, qint64 maxBytes)
    : QObject(reply), reply_(reply), maxBytes_(maxBytes) {
    connect(reply, &QNetworkReply::metaDataChanged, this, &ResponseSizeGuard::onHeaders);
    // Qt reports the download's progress at most every so often; what stands unread is counted at
    // once (the answer is read only when it has ended).
    connect(reply, &QNetworkReply::readyRead, this, [this] { check(reply_->bytesAvailable()); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) { check(received); });
}

void ResponseSizeGuard::onHeaders() {
    bool known = false;
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known) {
        check(announced);
    }
}

void ResponseSizeGuard::check(qint64 bytes) {
    if (exceeded_ || bytes <= maxBytes_) {
        return;
    }
    exceeded_ = true;
    if (!reply_->isFinished()) {
        reply_->abort();
    }
}
