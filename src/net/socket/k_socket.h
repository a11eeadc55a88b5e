#pragma once

#include "net/socket/socket_cmd.h"
#include "net/socket/stomp_client.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

// The one realtime connection of the signed-in user: subscribes to the notice queue and
// hands each notice's command to the listener.
class KSocket {
public:
    using Listener = std::function<void(SocketCmd)>;

    static KSocket &instance();

    // Opens a new connection (replacing any earlier client) with the signed-in identity.
    void init(Listener listener, StompSettings timing = StompSettings());
    void deactivate();
    // Also hears each readable notice as a whole (for desktop notifications); may be empty.
    void setNoticeObserver(std::function<void(const QJsonObject &notice)> observer) {
        noticeObserver_ = std::move(observer);
    }
    StompClient *client() const { return client_; }

    // "lawyerApp_" + user id + "_" + device id.
    static QString identity(const QString &userId, const QString &deviceId);
    // Reads one notice body; false (after logging) when it cannot be read.
    bool handleNotice(const QByteArray &body) const;

    static inline const QByteArray noticeDestination = "/user/exchange/stompUser/stompUserNotice";

private:
    void retireClient();
    // The configured socket address; none (logged) when the base URL cannot give one.
    static std::optional<QUrl> socketUrl();

    Listener listener_;
    std::function<void(const QJsonObject &)> noticeObserver_;
    // Owned by the application object, so that it goes before the event loop's machinery does.
    QPointer<StompClient> client_;
};
