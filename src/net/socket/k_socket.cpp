/*
 * Keeps the single realtime connection of the signed-in user. init stores the listener, builds the
 * identity from the stored user id and device id, retires any earlier client, and creates a
 * StompClient parented to the application object. The client sends the user id and token when it
 * connects. On each CONNECTED it subscribes to the notice destination, and every message body goes
 * through handleNotice. handleNotice parses the JSON, maps the command to a SocketCmd for the
 * listener and passes the whole object to the observer.
 */
#include "net/socket/k_socket.h"

#include "config/build_config.h"
#include "config/config_error.h"
#include "model/storage/sp_helper.h"
#include "util/platform_utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

KSocket &KSocket::instance() {
    static KSocket socket;
    return socket;
}

// For user "42" and device "abc" this gives "lawyerApp_42_abc".
QString KSocket::identity(const QString &userId, const QString &deviceId) {
    return QStringLiteral("lawyerApp_") + userId + QLatin1Char('_') + deviceId;
}

void KSocket::init(Listener listener, StompSettings timing) {
    listener_ = std::move(listener);
    const QString userId = identity(SpHelper::getUserId(), PlatformUtils::getDeviceId());
    qDebug().noquote() << QStringLiteral("KSocket userId:") + userId;
    // Retired before the address check, so even when no address can be had, the old client is gone
    // and client_ is null.
    retireClient();
    const std::optional<QUrl> url = socketUrl();
    // Without an address the new listener is still stored, but no client exists until a later
    // init.
    if (!url) {
        return;
    }

    StompSettings settings = timing;
    settings.url = *url;
    // The CONNECT frame carries both the user id and the token; the WebSocket upgrade request
    // carries only the user id.
    settings.connectHeaders = {{"userId", userId.toUtf8()}, {"Authorization", SpHelper::getUserToken().toUtf8()}};
    settings.handshakeHeaders = {{"userId", userId.toUtf8()}};
    client_ = new StompClient(settings, QCoreApplication::instance());
    // The raw pointer is captured so that the onConnect handler subscribes on this very client,
    // even after client_ has moved on to a newer one.
    StompClient *client = client_;
    client->beforeConnect = [] { qDebug().noquote() << QStringLiteral("KSocket waiting to connect..."); };
    client->onConnecting = [] { qDebug().noquote() << QStringLiteral("KSocket connecting..."); };
    client->onWebSocketError = [](const QString &error) {
        qDebug().noquote() << QStringLiteral("KSocket onWebSocketError:") + error;
    };
    client->onConnect = [this, client] {
        qDebug().noquote() << QStringLiteral("KSocket connect success ");
        // Subscribing inside onConnect matters because each new connection clears the client's
        // subscriptions, so every reconnect subscribes again.
        client->subscribe(noticeDestination, [this](const StompFrame &frame) { handleNotice(frame.body); });
    };
    client->activate();
}

// The earlier client says DISCONNECT and closes; it goes once that had time to happen.
void KSocket::retireClient() {
    if (!client_) {
        return;
    }
    StompClient *earlier = client_;
    earlier->deactivate();
    // The timer's context is the earlier client itself, so it is dropped if that client is deleted
    // first. 1500 ms outlasts StompClient's one-second wait for a DISCONNECT receipt.
    QTimer::singleShot(1500, earlier, &QObject::deleteLater);
    client_ = nullptr;
}

std::optional<QUrl> KSocket::socketUrl() {
    try {
        // buildConfig().socketUrl() reports a missing address by throwing ConfigError, which is
        // turned into an empty result here.
        return QUrl(buildConfig().socketUrl());
    } catch (const ConfigError &error) {
        qDebug().noquote() << QStringLiteral("KSocket no address: ") + QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

bool KSocket::handleNotice(const QByteArray &body) const {
    qDebug().noquote() << QStringLiteral("KSocket frame: ") + QString::fromUtf8(body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // object() on a non-object document is empty, so command is then undefined; the test below
    // rejects both cases.
    const QJsonValue command = document.object().value(QStringLiteral("command"));
    if (!document.isObject() || !command.isString()) {
        qDebug().noquote() << QStringLiteral("KSocket error") << "the notice has no text \"command\"";
        return false;
    }
    // An exception from the mapping, the listener or the observer is logged and reported as false.
    // If the listener throws, the observer is not called for that notice.
    try {
        if (listener_) {
            listener_(covertSocketCmd(command.toString()));
        }
        if (noticeObserver_) {
            noticeObserver_(document.object());
        }
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("KSocket error") << error.what();
        return false;
    }
    return true;
}

// Only stops the client; client_ stays set until the next init retires it.
void KSocket::deactivate() {
    if (client_) {
        client_->deactivate();
    }
}
