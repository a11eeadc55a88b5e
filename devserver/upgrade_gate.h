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

    explicit UpgradeGate(UpgradeHandler onUpgrade, QObject *parent = nullptr);

    static constexpr qsizetype maxHeadBytes = 16 * 1024;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void inspect(QTcpSocket *socket);
    void passOn(QTcpSocket *socket);
    // The request target when the head asks for a WebSocket upgrade, else an empty URL.
    static QUrl upgradeTarget(const QByteArray &head);

    UpgradeHandler onUpgrade_;
};
