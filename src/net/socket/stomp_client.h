#pragma once

#include "net/socket/stomp_decoder.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWebSocket;

struct StompSettings {
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> connectHeaders;
    QList<QPair<QByteArray, QByteArray>> handshakeHeaders;
    int outgoingHeartBeatMs = 5000;
    int incomingHeartBeatMs = 5000;
    int reconnectDelayMs = 5000;
    int preConnectWaitMs = 200;
};

// A STOMP 1.2 client over a WebSocket: connects, subscribes, keeps heart-beats both ways,
// and while active reconnects a fixed delay after every loss, without limit.
class StompClient : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const StompFrame &frame)>;

    explicit StompClient(StompSettings settings, QObject *parent = nullptr);
    ~StompClient() override;

    void activate();
    // No more reconnection; an open connection sends DISCONNECT with a receipt and closes.
    void deactivate();
    bool isActive() const { return active_; }
    bool isConnected() const { return connected_; }

    // Subscribes on the current connection; answers the id ("sub-" and a per-connection counter).
    QByteArray subscribe(const QByteArray &destination, Handler handler);

    std::function<void()> beforeConnect;          // before the wait ahead of each attempt
    std::function<void()> onConnecting;           // after that wait
    std::function<void()> onConnect;              // on every CONNECTED
    std::function<void(const QString &)> onWebSocketError;

Q_SIGNALS:
    void connectionClosed();

private:
    void scheduleAttempt(int delayMs);
    void connectNow();
    void onOpened();
    void onBytes(const QByteArray &bytes);
    void onFrame(const StompFrame &frame);
    void onClosed();
    void onSocketError(QWebSocket *socket);
    void unhook(QWebSocket *socket);
    void startHeartBeats(const QByteArray &serverHeartBeat);
    void send(const StompFrame &frame);
    void dropSocket();

    StompSettings settings_;
    QPointer<QWebSocket> socket_;
    QPointer<QWebSocket> reportedSocket_;  // the socket whose failure has been logged
    StompDecoder decoder_;
    QTimer attemptTimer_;
    QTimer sendBeatTimer_;
    QTimer watchdogTimer_;
    qint64 lastReceivedMs_ = 0;
    int deadAfterMs_ = 0;
    bool active_ = false;
    bool connected_ = false;
    int subscriptionCounter_ = 0;
    int receiptCounter_ = 0;
    QHash<QByteArray, Handler> subscriptions_;
};
