#include "view_model/home/information_picture_queue.h"

#include "net/service/information_service.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QPointer>

InformationPictureQueue::InformationPictureQueue(Fetch fetch, int maxRunning, QObject *parent)
    : QObject(parent), fetch_(std::move(fetch)), maxRunning_(maxRunning), batch_(std::make_unique<QObject>()) {}

InformationPictureQueue::~InformationPictureQueue() { clear(); }

void InformationPictureQueue::request(const QUrl &address) {
    if (requested_.contains(address)) {
        return;
    }
    requested_.insert(address);
    if (!InformationService::articlePictureRequest(address)) {
        refuse(address);
        return;
    }
    waiting_.enqueue(address);
    startWaiting();
}

// Told later, never while the document asks for its resources.
void InformationPictureQueue::refuse(const QUrl &address) {
    QMetaObject::invokeMethod(
        this,
        [this, address, generation = generation_] {
            if (generation == generation_) {
                Q_EMIT arrived(address, QByteArray());
            }
        },
        Qt::QueuedConnection);
}

void InformationPictureQueue::clear() {
    ++generation_;
    waiting_.clear();
    requested_.clear();
    running_ = 0;
    batch_ = std::make_unique<QObject>();  // the old one aborts its fetches as it goes
}

void InformationPictureQueue::startWaiting() {
    while (running_ < maxRunning_ && !waiting_.isEmpty()) {
        ++running_;
        fetch(waiting_.dequeue(), generation_);
    }
}

QCoro::Task<> InformationPictureQueue::fetch(QUrl address, int generation) {
    QPointer<InformationPictureQueue> self(this);
    QByteArray bytes;
    try {
        QCoro::Task<QByteArray> loading = fetch_(address, batch_.get());
        bytes = co_await std::move(loading);
    } catch (...) {
        qDebug().noquote() << QStringLiteral("article picture not loaded: ") +
                                  ErrorClassifier::describe(std::current_exception());
    }
    if (!self || generation != generation_) {
        co_return;
    }
    --running_;
    Q_EMIT arrived(address, bytes);
    if (self) {
        startWaiting();
    }
}
