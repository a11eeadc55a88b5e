#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

// The pictures of one article's body, fetched a few at a time. Each address is fetched once until
// the queue is cleared for the next article; a failed fetch, or an address that must not be fetched
// at all, arrives as empty bytes.
class InformationPictureQueue : public QObject {
    Q_OBJECT
public:
    // Fetches one picture; the fetch is to be aborted when `abortWith` is destroyed.
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl address, QObject *abortWith)>;

    static constexpr int defaultMaxRunning = 4;

    explicit InformationPictureQueue(Fetch fetch, int maxRunning = defaultMaxRunning, QObject *parent = nullptr);
    ~InformationPictureQueue() override;

    void request(const QUrl &address);
    // Forgets the waiting addresses and aborts the running fetches: nothing of them arrives, and
    // the next article has every slot at once.
    void clear();
    int running() const { return running_; }
    int waiting() const { return int(waiting_.size()); }

Q_SIGNALS:
    void arrived(const QUrl &address, const QByteArray &bytes);

private:
    void startWaiting();
    void refuse(const QUrl &address);
    QCoro::Task<> fetch(QUrl address, int generation);

    Fetch fetch_;
    int maxRunning_;
    int running_ = 0;
    int generation_ = 0;
    QQueue<QUrl> waiting_;
    QSet<QUrl> requested_;
    // The running fetches of the current article are aborted when it goes.
    std::unique_ptr<QObject> batch_;
};
