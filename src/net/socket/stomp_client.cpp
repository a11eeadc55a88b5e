/*
 * Runs a STOMP session over one QWebSocket at a time. activate schedules an attempt, which opens a
 * socket after preConnectWaitMs. On open a CONNECT frame goes out, and CONNECTED starts
 * heart-beats and calls onConnect. Incoming bytes pass through StompDecoder to onFrame, which
 * routes MESSAGE frames to subscription handlers by id. Every loss (close, socket error, watchdog
 * silence, or the receipt after DISCONNECT) ends in onClosed, which discards the socket and, while
 * active_, schedules the next attempt after reconnectDelayMs. A non-null socket_ marks an attempt
 * or connection in progress and blocks any other.
 */
#include "net/socket/stomp_client.h"

#include <QDateTime>
#include <QNetworkRequest>
#include <QWebSocket>

namespace {

// Wall-clock milliseconds, used only for differences against lastReceivedMs_.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

StompClient::StompClient(StompSettings settings, QObject *parent) : QObject(parent), settings_(std::move(settings)) {
    attemptTimer_.setSingleShot(true);
    connect(&attemptTimer_, &QTimer::timeout, this, &StompClient::connectNow);
    connect(&sendBeatTimer_, &QTimer::timeout, this, [this] {
        if (socket_ && connected_) {
            // A heart-beat is a lone newline, sent only after CONNECTED.
            socket_->sendTextMessage(QStringLiteral("\n"));
        }
    });
    connect(&watchdogTimer_, &QTimer::timeout, this, [this] {
        // With incoming 5000 and a server sending every 5000, deadAfterMs_ is 10000 and the check
        // runs every 2500 ms, so more than ten seconds of silence drops the socket.
        if (connected_ && deadAfterMs_ > 0 && now() - lastReceivedMs_ > deadAfterMs_) {
            dropSocket();  // silent for too long: counts as lost
        }
    });
}

StompClient::~StompClient() {
    active_ = false;
    if (socket_) {
        // Signals are cut before abort so that onClosed cannot run and schedule an attempt on an
        // object being destroyed.
        socket_->disconnect(this);
        socket_->abort();
        delete socket_;
    }
}

void StompClient::activate() {
    // Repeated calls do nothing while already active.
    if (active_) {
        return;
    }
    active_ = true;
    scheduleAttempt(0);
}

void StompClient::scheduleAttempt(int delayMs) {
    if (!active_) {
        return;
    }
    QTimer::singleShot(delayMs, this, [this] {
        // An attempt already under way wins, so a second socket is never opened. deactivate, in
        // the meantime, cancels this through active_.
        if (!active_ || socket_) {
            return;
        }
        if (beforeConnect) {
            beforeConnect();
        }
        // The attempt timer is single-shot and leads to connectNow; deactivate stops it.
        attemptTimer_.start(settings_.preConnectWaitMs);
    });
}

void StompClient::connectNow() {
    if (!active_ || socket_) {
        return;
    }
    if (onConnecting) {
        onConnecting();
    }
    // Each connection starts clean: leftover bytes are dropped, handlers from the earlier
    // connection are forgotten, and ids restart at "sub-0".
    decoder_.reset();
    subscriptions_.clear();
    subscriptionCounter_ = 0;
    // Parented to this client, so the socket goes with it at the latest.
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_ = socket;
    connect(socket, &QWebSocket::connected, this, &StompClient::onOpened);
    // Text and binary messages both reach onBytes as UTF-8 bytes.
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { onBytes(text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, &StompClient::onBytes);
    connect(socket, &QWebSocket::disconnected, this, &StompClient::onClosed);
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError) { onSocketError(socket); });
    QNetworkRequest request(settings_.url);
    // Handshake headers ride on the HTTP upgrade request, not on a STOMP frame.
    for (const auto &[name, value] : settings_.handshakeHeaders) {
        request.setRawHeader(name, value);
    }
    socket->open(request);
}

// Qt reports a refused connection's error after "disconnected", a rejected handshake (an HTTP
// error on the upgrade) sometimes with nothing else while the server keeps the connection open,
// and a few failures more than once. Each socket's failure is logged once, and an error of the
// current socket ends its attempt, so that the next one is scheduled whatever Qt emits after it.
void StompClient::onSocketError(QWebSocket *socket) {
    if (!active_) {
        return;
    }
    // reportedSocket_ is a QPointer, so it clears when its socket is deleted.
    if (reportedSocket_ != socket) {
        reportedSocket_ = socket;
        if (onWebSocketError) {
            onWebSocketError(socket->errorString());
        }
    }
    // Errors from an older socket, whose error signal is the only one still hooked up, are logged
    // but leave the current socket alone.
    if (socket == socket_) {
        // Not from inside the socket's own signal: it may still be working on the failure.
        QTimer::singleShot(0, this, [this, failed = QPointer<QWebSocket>(socket)] {
            // Nothing happens if the socket was deleted or replaced before this queued call ran.
            if (failed && failed == socket_) {
                dropSocket();
            }
        });
    }
}

void StompClient::onOpened() {
    // Configured headers come first. With the defaults the heart-beat header reads "5000,5000":
    // what we send, then what we want to receive.
    StompFrame connectFrame{"CONNECT", settings_.connectHeaders, {}};
    connectFrame.add("accept-version", "1.0,1.1,1.2");
    connectFrame.add("heart-beat", QByteArray::number(settings_.outgoingHeartBeatMs) + ',' +
                                        QByteArray::number(settings_.incomingHeartBeatMs));
    send(connectFrame);
}

void StompClient::onBytes(const QByteArray &bytes) {
    // Any bytes, heart-beat newlines included, count as a sign of life for the watchdog.
    lastReceivedMs_ = now();
    const StompDecoder::Result result = decoder_.feed(bytes);
    for (const StompFrame &frame : result.frames) {
        onFrame(frame);
        // A frame may close the connection, by a receipt or by a handler that deactivates, and any
        // later frames of this batch then belong to a closed connection.
        if (!socket_) {
            return;  // the frame ended the connection
        }
    }
}

void StompClient::onFrame(const StompFrame &frame) {
    if (frame.command == "CONNECTED") {
        connected_ = true;
        // A missing version counts as 1.0, which gets no heart-beats; a missing heart-beat header
        // gives "0,0", so no timers start.
        if (frame.header("version").value_or("1.0") != "1.0") {
            startHeartBeats(frame.header("heart-beat").value_or("0,0"));
        }
        if (onConnect) {
            onConnect();
        }
    } else if (frame.command == "MESSAGE") {
        // A missing subscription header looks up the empty id; a frame without a handler is
        // dropped.
        const auto handler = subscriptions_.value(frame.header("subscription").value_or(QByteArray()));
        if (handler) {
            handler(frame);
        }
    } else if (frame.command == "RECEIPT" && !active_) {
        dropSocket();  // our DISCONNECT was received
    }
}

// STOMP's rule: send every max(ours, the server's wish), dead after twice max(ours, the server's).
void StompClient::startHeartBeats(const QByteArray &serverHeartBeat) {
    // For example, with ours at 5000 and the server sending "0,10000", beats go out every 10000 ms
    // and no watchdog starts. A part that is missing or not a number reads as 0 and turns that
    // direction off.
    const QList<QByteArray> parts = serverHeartBeat.split(',');
    const int serverSends = parts.value(0).trimmed().toInt();
    const int serverWants = parts.value(1).trimmed().toInt();
    if (settings_.outgoingHeartBeatMs > 0 && serverWants > 0) {
        sendBeatTimer_.start(qMax(settings_.outgoingHeartBeatMs, serverWants));
    }
    if (settings_.incomingHeartBeatMs > 0 && serverSends > 0) {
        deadAfterMs_ = 2 * qMax(settings_.incomingHeartBeatMs, serverSends);
        lastReceivedMs_ = now();
        // The deadline is checked four times per period, but never more often than every 50 ms.
        watchdogTimer_.start(qMax(50, deadAfterMs_ / 4));
    }
}

QByteArray StompClient::subscribe(const QByteArray &destination, Handler handler) {
    const QByteArray id = "sub-" + QByteArray::number(subscriptionCounter_++);
    // The handler is stored even when no socket exists and the frame cannot go out; the next
    // connection clears it.
    subscriptions_.insert(id, std::move(handler));
    send(StompFrame{"SUBSCRIBE", {{"id", id}, {"destination", destination}}, {}});
    return id;
}

void StompClient::send(const StompFrame &frame) {
    if (socket_) {
        // Without a socket the frame is silently dropped.
        socket_->sendTextMessage(QString::fromUtf8(frame.encode()));
    }
}

void StompClient::deactivate() {
    active_ = false;
    // Stops a pending attempt; an attempt already queued by scheduleAttempt also sees active_ is
    // false and gives up.
    attemptTimer_.stop();
    if (!socket_) {
        return;
    }
    if (connected_) {
        // The receipt counter, unlike the subscription counter, keeps counting across connections.
        send(StompFrame{"DISCONNECT", {{"receipt", "receipt-" + QByteArray::number(receiptCounter_++)}}, {}});
        QPointer<QWebSocket> closing(socket_);
        QTimer::singleShot(1000, this, [this, closing] {
            if (closing && closing == socket_) {
                dropSocket();  // no receipt in time
            }
        });
    } else {
        // Not yet CONNECTED, so there is no STOMP session to end and the socket goes at once;
        // onClosed then schedules nothing, because active_ is false.
        dropSocket();
    }
}

void StompClient::dropSocket() {
    if (socket_) {
        // close can emit disconnected at once, and onClosed then clears socket_, which is why
        // socket_ is tested again before abort.
        socket_->close();
        if (socket_ && socket_->state() != QAbstractSocket::UnconnectedState) {
            socket_->abort();
        }
    }
    // If onClosed already ran through the disconnected signal, socket_ is null and this second
    // call only stops timers.
    onClosed();
}

void StompClient::onClosed() {
    sendBeatTimer_.stop();
    watchdogTimer_.stop();
    deadAfterMs_ = 0;
    // hadSocket makes connectionClosed and the next attempt happen once per socket, however many
    // paths reach here.
    const bool hadSocket = socket_;
    connected_ = false;
    if (socket_) {
        unhook(socket_);
        // deleteLater, because this may be running inside one of the socket's own signals.
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (hadSocket) {
        Q_EMIT connectionClosed();
        scheduleAttempt(settings_.reconnectDelayMs);
    }
}

// Everything but the error signal, which may still come (see onSocketError).
void StompClient::unhook(QWebSocket *socket) {
    disconnect(socket, &QWebSocket::connected, this, nullptr);
    disconnect(socket, &QWebSocket::textMessageReceived, this, nullptr);
    disconnect(socket, &QWebSocket::binaryMessageReceived, this, nullptr);
    disconnect(socket, &QWebSocket::disconnected, this, nullptr);
}
