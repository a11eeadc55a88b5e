#pragma once

#include <QObject>

class QNetworkReply;

// Holds a reply to a byte limit while its answer arrives: an announced length above the limit
// aborts it as soon as the headers are in, and so does the first byte past the limit.
class ResponseSizeGuard : public QObject {
    Q_OBJECT
public:
    ResponseSizeGuard(QNetworkReply *reply, qint64 maxBytes);

    bool exceeded() const { return exceeded_; }
    qint64 maxBytes() const { return maxBytes_; }

private:
    void onHeaders();
    void check(qint64 bytes);

    QNetworkReply *reply_;
    qint64 maxBytes_;
    bool exceeded_ = false;
};
