/*
 * Keeps each notice's full record in the message store and pushes only its command and title
 * through the broker. store and push are separate so a workflow can store inside its transaction
 * and push after it; send does both for a single notice.
 */
#include "notice_sender.h"

#include "stomp_broker.h"
#include "storage/message_store.h"

#include <algorithm>

NoticeSender::NoticeSender(MessageStore &messages, StompBroker &broker) : messages_(messages), broker_(broker) {}

bool NoticeSender::store(const QList<Notice> &notices) {
    // std::all_of stops at the first failed write, so later notices stay unwritten.
    return std::all_of(notices.begin(), notices.end(),
                       [this](const Notice &notice) { return messages_.storeMessage(notice.userId, notice.record); });
}

int NoticeSender::push(const QList<Notice> &notices) {
    int reached = 0;
    for (const Notice &notice : notices) {
        const QJsonObject push{{QStringLiteral("command"), notice.record.value(QStringLiteral("command"))},
                               {QStringLiteral("title"), notice.record.value(QStringLiteral("title"))}};
        reached += broker_.pushToUser(notice.userId, push);
    }
    return reached;
}

// Pushes only when storing succeeded; a failed store answers 0.
int NoticeSender::send(const Notice &notice) { return store({notice}) ? push({notice}) : 0; }
