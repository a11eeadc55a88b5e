/*
 * Runs the STOMP side of the notice channel. TCP sockets handed over by the HTTP server are
 * upgraded to WebSockets, and each is wrapped in a heap Connection listed in connections_.
 * Incoming bytes pass through that connection's decoder into frames. CONNECT authenticates against
 * the SessionStore and starts heart-beats, after which subscription, acknowledgement and
 * DISCONNECT frames are handled. Any error sends an ERROR frame and closes. close is the only
 * place that removes and deletes a Connection, so callers check connections_ to learn whether one
 * survived. push delivers MESSAGE frames to subscriptions of the notice destination, and frames in
 * both directions are logged to frames_.
 */
#include "stomp_broker.h"

#include "storage/session_store.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>

// Owned through the raw pointer in connections_ and deleted only by close or the destructor; the
// socket and both timers go with it.
struct StompBroker::Connection {
    std::unique_ptr<QWebSocket> socket;
    StompDecoder decoder;
    QString userId;
    QString token;
    bool connected = false;
    QHash<QByteArray, QByteArray> subscriptions;  // id → destination
    QTimer beat;
    QTimer watchdog;
    // Time of the last received bytes, read by the watchdog. silentLimitMs stays 0 when no
    // watchdog runs.
    qint64 lastSeenMs = 0;
    int silentLimitMs = 0;
};

StompBroker::StompBroker(SessionStore &sessions, int heartBeatMs, QObject *parent)
    : QObject(parent), sessions_(sessions), heartBeatMs_(heartBeatMs),
      upgrades_(QStringLiteral("chenglan-devserver"), QWebSocketServer::NonSecureMode) {
    upgrades_.setSupportedSubprotocols({QStringLiteral("v12.stomp")});
    // Drains the queue in a loop, since one signal can stand for several pending connections.
    connect(&upgrades_, &QWebSocketServer::newConnection, this, [this] {
        while (upgrades_.hasPendingConnections()) {
            accept(std::unique_ptr<QWebSocket>(upgrades_.nextPendingConnection()));
        }
    });
}

StompBroker::~StompBroker() {
    for (Connection *connection : connections_) {
        // Signals are cut before deletion, so the dying socket's disconnected signal cannot reach
        // close with a freed Connection.
        connection->socket->disconnect(this);
        delete connection;
    }
}

void StompBroker::takeOver(QTcpSocket *socket) {
    // Cuts every signal of the socket so the HTTP side no longer reads it, then frees it from its
    // parent before QWebSocketServer takes it.
    socket->disconnect();
    socket->setParent(nullptr);  // the WebSocket made of it owns it
    upgrades_.handleConnection(socket);
    // The upgrade request was announced before the handshake listened for it.
    Q_EMIT socket->readyRead();
}

void StompBroker::accept(std::unique_ptr<QWebSocket> socket) {
    auto *connection = new Connection;
    connection->socket = std::move(socket);
    // Counts as seen at the upgrade, so the watchdog measures from there until the first bytes
    // arrive.
    connection->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    connections_.append(connection);
    QWebSocket *ws = connection->socket.get();
    connect(ws, &QWebSocket::textMessageReceived, this,
            [this, connection](const QString &text) { onBytes(connection, text.toUtf8()); });
    connect(ws, &QWebSocket::binaryMessageReceived, this,
            [this, connection](const QByteArray &bytes) { onBytes(connection, bytes); });
    // Reaches close with the socket no longer connected, so close sends no closing frame.
    connect(ws, &QWebSocket::disconnected, this, [this, connection] { close(connection, Closing::handshake); });
    // A heart-beat is a single newline sent as a text message.
    connect(&connection->beat, &QTimer::timeout, this, [connection] { connection->socket->sendTextMessage(QStringLiteral("\n")); });
    connect(&connection->watchdog, &QTimer::timeout, this, [this, connection] {
        // E.g. with a 20000 ms limit, the connection closes at the first check after 20 s without
        // any bytes.
        if (QDateTime::currentMSecsSinceEpoch() - connection->lastSeenMs > connection->silentLimitMs) {
            close(connection, Closing::handshake);
        }
    });
}

void StompBroker::onBytes(Connection *connection, const QByteArray &bytes) {
    // Any bytes count as activity, heart-beat newlines included.
    connection->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    const StompDecoder::Result result = connection->decoder.feed(bytes);
    // A malformed stream closes the connection. Frames decoded in the same batch are not handled.
    if (result.malformed) {
        fail(connection, "malformed frame", StompFrame());
        return;
    }
    for (const StompFrame &frame : result.frames) {
        recordReceived(frame);
        onFrame(connection, frame);
        // A frame can close the connection, which deletes it, so the loop stops before touching it
        // again.
        if (!connections_.contains(connection)) {
            return;
        }
    }
}

void StompBroker::recordReceived(const StompFrame &frame) {
    QJsonObject headers;
    for (const auto &[name, value] : frame.headers) {
        // Authorization and passcode values are logged as "***"; every other header is logged as
        // received.
        const bool secret = name == "Authorization" || name == "passcode";
        headers.insert(QString::fromUtf8(name), QString::fromUtf8(secret ? QByteArray("***") : value));
    }
    frames_.append(QJsonObject{{QStringLiteral("direction"), QStringLiteral("received")},
                               {QStringLiteral("command"), QString::fromUtf8(frame.command)},
                               {QStringLiteral("headers"), headers}});
}

void StompBroker::onFrame(Connection *connection, const StompFrame &frame) {
    // CONNECT is handled even on an already connected connection. It authenticates again and
    // restarts the heart-beat timers.
    if (frame.command == "CONNECT" || frame.command == "STOMP") {
        onConnectFrame(connection, frame);
        return;
    }
    if (!connection->connected) {
        fail(connection, "not connected", frame);
        return;
    }
    const bool subscription = frame.command == "SUBSCRIBE" || frame.command == "UNSUBSCRIBE";
    const bool acknowledgement = frame.command == "ACK" || frame.command == "NACK";
    // SEND, BEGIN, COMMIT, ABORT and unknown commands all end here with an ERROR.
    if (!subscription && !acknowledgement && frame.command != "DISCONNECT") {
        fail(connection, "unsupported frame " + frame.command, frame);
        return;
    }
    if (subscription && !onSubscriptionFrame(connection, frame)) {
        return;
    }
    // A receipt is sent only after a subscription change succeeded, and before DISCONNECT closes,
    // so the client still gets it.
    if (const auto receipt = frame.header("receipt")) {
        send(connection, StompFrame{"RECEIPT", {{"receipt-id", *receipt}}, {}});
    }
    if (frame.command == "DISCONNECT") {
        close(connection, Closing::handshake);
    }
}

bool StompBroker::onSubscriptionFrame(Connection *connection, const StompFrame &frame) {
    const auto id = frame.header("id");
    if (frame.command == "UNSUBSCRIBE") {
        // An unknown or missing id removes nothing and still counts as success.
        connection->subscriptions.remove(id.value_or(QByteArray()));
        return true;
    }
    const auto destination = frame.header("destination");
    if (!id || !destination) {
        fail(connection, "SUBSCRIBE needs id and destination", frame);
        return false;
    }
    // A repeated id replaces the destination of the earlier subscription.
    connection->subscriptions.insert(*id, *destination);
    return true;
}

void StompBroker::onConnectFrame(Connection *connection, const StompFrame &frame) {
    // Without "accept-version" a client speaks STOMP 1.0 only.
    const QList<QByteArray> accepted = frame.header("accept-version").value_or("1.0").split(',');
    // Each listed version is trimmed before comparison; e.g. "1.1, 1.2" is accepted.
    if (!std::any_of(accepted.begin(), accepted.end(), [](const QByteArray &v) { return v.trimmed() == version; })) {
        fail(connection, "supported protocol versions are " + version, frame, {{"version", version}});
        return;
    }
    const QString token = QString::fromUtf8(frame.header("Authorization").value_or(QByteArray()));
    const auto userId = sessions_.userIdForToken(token);
    const QString identity = QString::fromUtf8(frame.header("userId").value_or(QByteArray()));
    // The userId header must start with "lawyerApp_<id>_" for the token's user; e.g.
    // "lawyerApp_42_phone" for user 42. An unknown token fails the same way.
    if (!userId || !identity.startsWith(QStringLiteral("lawyerApp_") + *userId + QLatin1Char('_'))) {
        fail(connection, "unauthorized", frame);
        return;
    }
    connection->userId = *userId;
    connection->token = token;
    connection->connected = true;
    startHeartBeats(connection, frame);
    // The broker advertises heartBeatMs_ in both directions, e.g. "10000,10000", whatever the
    // client asked.
    const QByteArray beat = QByteArray::number(heartBeatMs_) + ',' + QByteArray::number(heartBeatMs_);
    send(connection, StompFrame{"CONNECTED", {{"version", version}, {"heart-beat", beat}}, {}});
}

void StompBroker::startHeartBeats(Connection *connection, const StompFrame &frame) {
    // A missing header reads as "0,0": no heart-beats either way.
    const QList<QByteArray> wanted = frame.header("heart-beat").value_or("0,0").split(',');
    const int clientSends = wanted.value(0).toInt();
    const int clientWants = wanted.value(1).toInt();
    if (heartBeatMs_ > 0 && clientWants > 0) {
        // Beats go out at the slower of the two rates; e.g. broker 10000 and client wanting 5000
        // gives 10000.
        connection->beat.start(qMax(heartBeatMs_, clientWants));
    }
    if (heartBeatMs_ > 0 && clientSends > 0) {
        // The limit is twice the slower sending interval, checked four times per limit but at most
        // every 100 ms. E.g. client 4000 with broker 10000 gives 20000 ms, checked every 5000 ms.
        connection->silentLimitMs = 2 * qMax(heartBeatMs_, clientSends);
        connection->watchdog.start(qMax(100, connection->silentLimitMs / 4));
    }
}

void StompBroker::fail(Connection *connection, const QByteArray &message, const StompFrame &cause,
                       QList<QPair<QByteArray, QByteArray>> headers) {
    // The message header is put first, ahead of any extra headers such as "version".
    headers.prepend({"message", message});
    if (const auto receipt = cause.header("receipt")) {
        headers.append({"receipt-id", *receipt});
    }
    send(connection, StompFrame{"ERROR", headers, {}});
    // The ERROR is queued on the socket before the closing handshake starts.
    close(connection, Closing::handshake);
}

void StompBroker::send(Connection *connection, const StompFrame &frame) {
    frames_.append(QJsonObject{{QStringLiteral("direction"), QStringLiteral("sent")},
                               {QStringLiteral("command"), QString::fromUtf8(frame.command)}});
    connection->socket->sendTextMessage(QString::fromUtf8(frame.encode()));
}

void StompBroker::close(Connection *connection, Closing how) {
    // A second close of the same connection finds nothing to remove and returns without touching
    // it.
    if (!connections_.removeOne(connection)) {
        return;
    }
    connection->beat.stop();
    connection->watchdog.stop();
    // Signals are cut first, so abort or close cannot re-enter close through disconnected.
    connection->socket->disconnect(this);
    // The socket leaves the Connection and is freed by the event loop with deleteLater rather than
    // at once.
    QWebSocket *socket = connection->socket.release();
    if (how == Closing::cut) {
        // abort drops the link with no closing frame, as a network failure would.
        socket->abort();
    } else if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->close();  // a socket that is already gone takes no closing frame
    }
    socket->deleteLater();
    delete connection;
}

int StompBroker::push(const std::function<bool(const Connection &)> &to, const QJsonObject &notice) {
    int delivered = 0;
    const QByteArray body = QJsonDocument(notice).toJson(QJsonDocument::Compact);
    // A connection counts once per matching subscription. Two subscriptions to the notice
    // destination bring two messages and add two to the result.
    for (Connection *connection : connections_) {
        if (!connection->connected || !to(*connection)) {
            continue;
        }
        for (auto it = connection->subscriptions.constBegin(); it != connection->subscriptions.constEnd(); ++it) {
            if (it.value() == noticeDestination) {
                send(connection, StompFrame{"MESSAGE",
                                            {{"subscription", it.key()},
                                             {"destination", noticeDestination},
                                             {"message-id", QByteArray::number(++messageCounter_)},
                                             {"content-type", "application/json;charset=UTF-8"}},
                                            body});
                ++delivered;
            }
        }
    }
    return delivered;
}

int StompBroker::pushToUser(const QString &userId, const QJsonObject &notice) {
    // Unconnected connections have an empty userId, but push skips them before the test.
    return push([&userId](const Connection &c) { return c.userId == userId; }, notice);
}

int StompBroker::pushToToken(const QString &token, const QJsonObject &notice) {
    return push([&token](const Connection &c) { return c.token == token; }, notice);
}

void StompBroker::dropAll() {
    // Iterates a copy, because close removes entries from connections_.
    const QList<Connection *> all = connections_;
    for (Connection *connection : all) {
        close(connection, Closing::cut);
    }
}
