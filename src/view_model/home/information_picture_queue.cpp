#include "view_model/home/information_picture_queue.h"

#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QPointer>

InformationPictureQueue::InformationPictureQueue(Fetch fetch, int maxRunning, QObject *parent)
    : QObject(parent), fetch_(std::move(fetch)), maxRunning_(maxRunning) {}

void InformationPictureQueue::request(const QUrl &address) {
    if (requested_.contains(address)) {
        return;
    }
    requested_.insert(address);
    waiting_.enqueue(address);
    startWaiting();
}

void InformationPictureQueue::clear() {
    ++generation_;
    waiting_.clear();
    requested_.clear();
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
        QCoro::Task<QByteArray> loading = fetch_(address);
        bytes = co_await std::move(loading);
    } catch (...) {
        qDebug().noquote() << QStringLiteral("article picture not loaded: ") +
                                  ErrorClassifier::describe(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    --running_;
    if (generation == generation_) {
        Q_EMIT arrived(address, bytes);
    }
    if (self) {
        startWaiting();
    }
}
