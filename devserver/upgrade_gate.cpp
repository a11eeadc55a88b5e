/*
 * Accepts TCP connections and reads each one's HTTP head without consuming it, before anything
 * else sees it. A WebSocket upgrade goes to onUpgrade_ with its request target, a body announced
 * as larger than the limit goes to onTooLarge_, and anything else is queued as an ordinary pending
 * connection. Because the head is only peeked, whoever takes the socket still reads it from the
 * start.
 */
#include "upgrade_gate.h"

#include <QTcpSocket>

UpgradeGate::UpgradeGate(UpgradeHandler onUpgrade, QObject *parent)
    : QTcpServer(parent), onUpgrade_(std::move(onUpgrade)) {}

void UpgradeGate::refuseBodiesOver(qint64 maxBytes, TooLargeHandler onTooLarge) {
    maxBodyBytes_ = maxBytes;
    onTooLarge_ = std::move(onTooLarge);
}

void UpgradeGate::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspect(socket); });
    // Until the socket is handed on, the gate deletes it when it disconnects.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void UpgradeGate::inspect(QTcpSocket *socket) {
    // If no end of the head appears within maxHeadBytes, inspection stops and the connection is
    // passed on as a plain one.
    const QByteArray bytes = socket->peek(maxHeadBytes);
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0 && bytes.size() < maxHeadBytes) {
        return;  // the head is not complete yet
    }
    // Dropping the gate's connections makes inspect run once per socket; the deleteLater link has
    // the socket as its receiver and stays.
    socket->disconnect(this);
    const qint64 bodyBytes = headEnd < 0 ? 0 : contentLength(bytes.left(headEnd));
    if (onTooLarge_ && bodyBytes > maxBodyBytes_) {
        // headEnd + 4 is the length of the head including its blank line, so a head ending at 120
        // occupies 124 bytes.
        onTooLarge_(socket, headEnd + 4, bodyBytes);
        return;
    }
    const QUrl target = headEnd < 0 ? QUrl() : upgradeTarget(bytes.left(headEnd));
    if (target.isValid()) {
        onUpgrade_(socket, target);
    } else {
        passOn(socket);
    }
}

void UpgradeGate::passOn(QTcpSocket *socket) {
    // Whoever takes the pending connection manages the socket's lifetime from here on.
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
    // addPendingConnection does not announce the socket, so newConnection is emitted by hand.
    Q_EMIT newConnection();
    // The bytes already waiting were announced before the HTTP server listened for them.
    Q_EMIT socket->readyRead();
}

qint64 UpgradeGate::contentLength(const QByteArray &head) {
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
            // Header names are compared without regard to case, and a value that does not parse
            // gives 0.
            return line.mid(colon + 1).trimmed().toLongLong();
        }
    }
    return 0;
}

QUrl UpgradeGate::upgradeTarget(const QByteArray &head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    bool upgrade = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        // trimmed strips the \r left over from splitting on \n before the name and value are
        // compared.
        upgrade |= colon > 0 && name == "upgrade" && lines[i].mid(colon + 1).trimmed().toLower() == "websocket";
    }
    // Only a GET request line with exactly three parts counts, so "GET /ws HTTP/1.1" gives the
    // relative URL "/ws".
    if (!upgrade || requestLine.size() != 3 || requestLine[0] != "GET") {
        return QUrl();
    }
    return QUrl(QString::fromLatin1(requestLine[1]));
}
