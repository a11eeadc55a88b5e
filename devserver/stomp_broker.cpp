#include "stomp_broker.h"

#include "dev_database.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QWebSocket>

struct StompBroker::Connection {
    std::unique_ptr<QWebSocket> socket;
    StompDecoder decoder;
    QString userId;
    QString token;
    bool connected = false;
    QHash<QByteArray, QByteArray> subscriptions;  // id → destination
    QTimer beat;
    QTimer watchdog;
    qint64 lastSeenMs = 0;
    int silentLimitMs = 0;
};

StompBroker::StompBroker(DevDatabase &database, int heartBeatMs, QObject *parent)
    : QObject(parent), database_(database), heartBeatMs_(heartBeatMs) {}

StompBroker::~StompBroker() {
    for (Connection *connection : connections_) {
        connection->socket->disconnect(this);
        delete connection;
    }
}

void StompBroker::accept(std::unique_ptr<QWebSocket> socket) {
    auto *connection = new Connection;
    connection->socket = std::move(socket);
    connection->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    connections_.append(connection);
    QWebSocket *ws = connection->socket.get();
    connect(ws, &QWebSocket::textMessageReceived, this,
            [this, connection](const QString &text) { onBytes(connection, text.toUtf8()); });
    connect(ws, &QWebSocket::binaryMessageReceived, this,
            [this, connection](const QByteArray &bytes) { onBytes(connection, bytes); });
    connect(ws, &QWebSocket::disconnected, this, [this, connection] { close(connection); });
    connect(&connection->beat, &QTimer::timeout, this, [connection] { connection->socket->sendTextMessage(QStringLiteral("\n")); });
    connect(&connection->watchdog, &QTimer::timeout, this, [this, connection] {
        if (QDateTime::currentMSecsSinceEpoch() - connection->lastSeenMs > connection->silentLimitMs) {
            close(connection);
        }
    });
}

void StompBroker::onBytes(Connection *connection, const QByteArray &bytes) {
    connection->lastSeenMs = QDateTime::currentMSecsSinceEpoch();
    const StompDecoder::Result result = connection->decoder.feed(bytes);
    if (result.malformed) {
        fail(connection, "malformed frame");
        return;
    }
    for (const StompFrame &frame : result.frames) {
        QJsonObject seen{{QStringLiteral("command"), QString::fromUtf8(frame.command)}};
        QJsonObject headers;
        for (const auto &[name, value] : frame.headers) {
            headers.insert(QString::fromUtf8(name), QString::fromUtf8(name == "Authorization" ? QByteArray("***") : value));
        }
        seen.insert(QStringLiteral("headers"), headers);
        received_.append(seen);
        onFrame(connection, frame);
        if (!connections_.contains(connection)) {
            return;
        }
    }
}

void StompBroker::onFrame(Connection *connection, const StompFrame &frame) {
    if (frame.command == "CONNECT" || frame.command == "STOMP") {
        onConnectFrame(connection, frame);
        return;
    }
    if (!connection->connected) {
        fail(connection, "not connected");
        return;
    }
    if (frame.command == "SUBSCRIBE") {
        const auto id = frame.header("id");
        const auto destination = frame.header("destination");
        if (!id || !destination) {
            fail(connection, "SUBSCRIBE needs id and destination");
            return;
        }
        connection->subscriptions.insert(*id, *destination);
    } else if (frame.command == "UNSUBSCRIBE") {
        connection->subscriptions.remove(frame.header("id").value_or(QByteArray()));
    } else if (frame.command == "DISCONNECT") {
        if (const auto receipt = frame.header("receipt")) {
            send(connection, StompFrame{"RECEIPT", {{"receipt-id", *receipt}}, {}});
        }
        close(connection);
    } else {
        fail(connection, "unsupported frame " + frame.command);
    }
}

void StompBroker::onConnectFrame(Connection *connection, const StompFrame &frame) {
    const QString token = QString::fromUtf8(frame.header("Authorization").value_or(QByteArray()));
    const auto userId = database_.userIdForToken(token);
    const QString identity = QString::fromUtf8(frame.header("userId").value_or(QByteArray()));
    if (!userId || !identity.startsWith(QStringLiteral("lawyerApp_") + *userId + QLatin1Char('_'))) {
        fail(connection, "unauthorized");
        return;
    }
    connection->userId = *userId;
    connection->token = token;
    connection->connected = true;
    const QList<QByteArray> wanted = frame.header("heart-beat").value_or("0,0").split(',');
    const int clientSends = wanted.value(0).toInt();
    const int clientWants = wanted.value(1).toInt();
    if (heartBeatMs_ > 0 && clientWants > 0) {
        connection->beat.start(qMax(heartBeatMs_, clientWants));
    }
    if (heartBeatMs_ > 0 && clientSends > 0) {
        connection->silentLimitMs = 2 * qMax(heartBeatMs_, clientSends);
        connection->watchdog.start(qMax(100, connection->silentLimitMs / 4));
    }
    const QByteArray beat = QByteArray::number(heartBeatMs_) + ',' + QByteArray::number(heartBeatMs_);
    send(connection, StompFrame{"CONNECTED", {{"version", "1.2"}, {"heart-beat", beat}}, {}});
}

void StompBroker::fail(Connection *connection, const QByteArray &message) {
    send(connection, StompFrame{"ERROR", {{"message", message}}, {}});
    close(connection);
}

void StompBroker::send(Connection *connection, const StompFrame &frame) {
    connection->socket->sendTextMessage(QString::fromUtf8(frame.encode()));
}

void StompBroker::close(Connection *connection) {
    if (!connections_.removeOne(connection)) {
        return;
    }
    connection->beat.stop();
    connection->watchdog.stop();
    connection->socket->disconnect(this);
    connection->socket->close();
    QWebSocket *socket = connection->socket.release();
    socket->deleteLater();
    delete connection;
}

int StompBroker::push(const std::function<bool(const Connection &)> &to, const QJsonObject &notice) {
    int delivered = 0;
    const QByteArray body = QJsonDocument(notice).toJson(QJsonDocument::Compact);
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
    return push([&userId](const Connection &c) { return c.userId == userId; }, notice);
}

int StompBroker::pushToToken(const QString &token, const QJsonObject &notice) {
    return push([&token](const Connection &c) { return c.token == token; }, notice);
}

void StompBroker::dropAll() {
    const QList<Connection *> all = connections_;
    for (Connection *connection : all) {
        connection->socket->abort();
        close(connection);
    }
}
