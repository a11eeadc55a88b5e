#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QUrl>

#include <functional>

#include <qcoro/qcorotask.h>

// The pictures of one article's body, fetched a few at a time. Each address is fetched once until
// the queue is cleared for the next article; a failed fetch arrives as empty bytes.
class InformationPictureQueue : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl address)>;

    static constexpr int defaultMaxRunning = 4;

    explicit InformationPictureQueue(Fetch fetch, int maxRunning = defaultMaxRunning, QObject *parent = nullptr);

    void request(const QUrl &address);
    // Forgets the waiting addresses; the answers of the running fetches are dropped.
    void clear();
    int running() const { return running_; }
    int waiting() const { return int(waiting_.size()); }

Q_SIGNALS:
    void arrived(const QUrl &address, const QByteArray &bytes);

private:
    void startWaiting();
    QCoro::Task<> fetch(QUrl address, int generation);

    Fetch fetch_;
    int maxRunning_;
    int running_ = 0;
    int generation_ = 0;
    QQueue<QUrl> waiting_;
    QSet<QUrl> requested_;
};
