#pragma once

#include "net/socket/stomp_decoder.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class DevDatabase;
class QWebSocket;

// The notice channel: STOMP over WebSocket at "/api/web-socket/ws". A CONNECT must carry a
// valid token as "Authorization" and a "userId" of that user; subscribers of the notice queue
// receive the notices pushed to their account.
class StompBroker : public QObject {
    Q_OBJECT
public:
    StompBroker(DevDatabase &database, int heartBeatMs, QObject *parent = nullptr);
    ~StompBroker() override;

    void accept(std::unique_ptr<QWebSocket> socket);
    // Sends {"command": …} (and more) to every subscribed connection of the user; answers how many.
    int pushToUser(const QString &userId, const QJsonObject &notice);
    int pushToToken(const QString &token, const QJsonObject &notice);
    void dropAll();
    // The frames the broker received, newest last (command and headers), for tests.
    QJsonArray receivedFrames() const { return received_; }

    static inline const QByteArray noticeDestination = "/user/exchange/stompUser/stompUserNotice";

private:
    struct Connection;

    void onBytes(Connection *connection, const QByteArray &bytes);
    void onFrame(Connection *connection, const StompFrame &frame);
    void onConnectFrame(Connection *connection, const StompFrame &frame);
    void fail(Connection *connection, const QByteArray &message);
    void send(Connection *connection, const StompFrame &frame);
    void close(Connection *connection);
    int push(const std::function<bool(const Connection &)> &to, const QJsonObject &notice);

    DevDatabase &database_;
    int heartBeatMs_;
    QList<Connection *> connections_;
    QJsonArray received_;
    int messageCounter_ = 0;
};
