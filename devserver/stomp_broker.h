#pragma once

#include "net/socket/stomp_decoder.h"
#include "record_log.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QWebSocketServer>

#include <functional>
#include <memory>

class SessionStore;
class QTcpSocket;
class QWebSocket;

// The notice channel: STOMP 1.2 over WebSocket at "/api/web-socket/ws", as standard STOMP clients
// (ours, stompjs in a browser) speak it.
// - The WebSocket handshake answers the subprotocol "v12.stomp" when the client offers it.
// - A CONNECT (or STOMP) frame must accept version 1.2: a CONNECT without "accept-version" is a
//   STOMP 1.0 client, and one without 1.2 in its list is refused with an ERROR frame carrying
//   "version: 1.2", after which the connection closes.
// - It must carry a valid token as "Authorization" and a "userId" of that user ("lawyerApp_<id>_…").
// - Subscribers of the notice queue receive the notices pushed to their account. ACK and NACK are
//   accepted and ignored; SEND and the transaction frames are refused with an ERROR.
// - Every client frame with a "receipt" header is answered with a RECEIPT (an ERROR carries the
//   "receipt-id" instead).
class StompBroker : public QObject {
    Q_OBJECT
public:
    StompBroker(SessionStore &sessions, int heartBeatMs, QObject *parent = nullptr);
    ~StompBroker() override;

    // Takes a TCP connection whose WebSocket upgrade request is waiting to be read.
    void takeOver(QTcpSocket *socket);
    // Sends {"command": …} (and more) to every subscribed connection of the user; answers how many.
    int pushToUser(const QString &userId, const QJsonObject &notice);
    int pushToToken(const QString &token, const QJsonObject &notice);
    // Cuts every connection without a closing handshake, as a network failure would.
    void dropAll();
    int connectionCount() const { return int(connections_.size()); }

    // The frames of the newest exchanges, oldest first: {"direction": "received"|"sent", "command",
    // "headers"} (received frames with their headers, the "Authorization" masked; sent frames with
    // their command only).
    QJsonArray frames() const { return frames_.entries(); }
    void clearFrames() { frames_.clear(); }

    static inline const QByteArray noticeDestination = "/user/exchange/stompUser/stompUserNotice";
    static inline const QByteArray version = "1.2";

private:
    struct Connection;

    void accept(std::unique_ptr<QWebSocket> socket);
    void onBytes(Connection *connection, const QByteArray &bytes);
    void onFrame(Connection *connection, const StompFrame &frame);
    void onConnectFrame(Connection *connection, const StompFrame &frame);
    bool onSubscriptionFrame(Connection *connection, const StompFrame &frame);
    void startHeartBeats(Connection *connection, const StompFrame &frame);
    void fail(Connection *connection, const QByteArray &message, const StompFrame &cause,
              QList<QPair<QByteArray, QByteArray>> headers = {});
    void send(Connection *connection, const StompFrame &frame);
    void recordReceived(const StompFrame &frame);
    enum class Closing { handshake, cut };
    void close(Connection *connection, Closing how);
    int push(const std::function<bool(const Connection &)> &to, const QJsonObject &notice);

    SessionStore &sessions_;
    int heartBeatMs_;
    QWebSocketServer upgrades_;
    QList<Connection *> connections_;
    RecordLog frames_;
    int messageCounter_ = 0;
};
