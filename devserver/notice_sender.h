#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class MessageStore;
class StompBroker;

// Notices to users: kept in the message centre and pushed to the user's notice connections. A
// workflow stores its notices inside its transaction and pushes them once the transaction is kept,
// so that nobody hears of a change that was not made.
class NoticeSender {
public:
    struct Notice {
        QString userId;
        QJsonObject record;  // {"command", "title", "content", "createTime", …} as the message centre lists it
    };

    NoticeSender(MessageStore &messages, StompBroker &broker);

    // False when one could not be written.
    bool store(const QList<Notice> &notices);
    // Pushes {"command", "title"} (all the client reacts to, and the title for desktop notifications);
    // answers how many connections got one.
    int push(const QList<Notice> &notices);
    int send(const Notice &notice);

private:
    MessageStore &messages_;
    StompBroker &broker_;
};
