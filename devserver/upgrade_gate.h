#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// The devserver's listening socket. It reads the head of the first request of every connection
// without taking it: a WebSocket upgrade goes to `onUpgrade`, every other connection to the HTTP
// server bound to this listener, untouched. So the upgrade is ours to answer (a fault's status,
// the STOMP subprotocol), which the HTTP server does not allow.
class UpgradeGate : public QTcpServer {
    Q_OBJECT
public:
    // Takes the socket (a child of the gate) with the request target, e.g. "/api/web-socket/ws?x=1".
    using UpgradeHandler = std::function<void(QTcpSocket *socket, const QUrl &target)>;

    // Takes the socket of a request whose declared body is over the limit, with the length of its head
    // (up to and including the blank line) and of its body.
    using TooLargeHandler = std::function<void(QTcpSocket *socket, qint64 headBytes, qint64 bodyBytes)>;

    explicit UpgradeGate(UpgradeHandler onUpgrade, QObject *parent = nullptr);

    // Refuses a first request whose Content-Length is over `maxBytes` before its body is read.
    // Later requests on the same connection are the HTTP server's, which reads whole bodies.
    void refuseBodiesOver(qint64 maxBytes, TooLargeHandler onTooLarge);

    static constexpr qsizetype maxHeadBytes = 16 * 1024;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void inspect(QTcpSocket *socket);
    void passOn(QTcpSocket *socket);
    // The request target when the head asks for a WebSocket upgrade, else an empty URL.
    static QUrl upgradeTarget(const QByteArray &head);
    static qint64 contentLength(const QByteArray &head);

    UpgradeHandler onUpgrade_;
    TooLargeHandler onTooLarge_;
    qint64 maxBodyBytes_ = -1;
};
