#include "dev_server.h"

#include "routes/dev_routes.h"
#include "routes/message_routes.h"
#include "routes/user_routes.h"
#include "routes/version_routes.h"

#include <QHttpServerRequest>
#include <QJsonObject>
#include <QWebSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

DevServer::DevServer(DevDatabase &database, Options options, QObject *parent)
    : QAbstractHttpServer(parent), database_(database), broker_(database, options.heartBeatMs) {
    UserRoutes::install(router_, database_, [this](const QStringList &endedTokens) {
        // The account signed in again: its earlier sessions are told to sign out.
        for (const QString &token : endedTokens) {
            broker_.pushToToken(token, QJsonObject{{QStringLiteral("command"), QStringLiteral("1010101")}});
        }
    });
    VersionRoutes::install(router_, database_);
    MessageRoutes::install(router_, database_);
    if (options.devEndpoints) {
        DevRoutes::install(router_, database_, faults_, broker_);
    }
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (hasPendingWebSocketConnections()) {
            broker_.accept(nextPendingWebSocketConnection());
        }
    });
}

DevRequest DevServer::toDevRequest(const QHttpServerRequest &request) const {
    static const QByteArray methods[] = {"UNKNOWN", "GET", "PUT", "DELETE", "POST", "HEAD", "OPTIONS", "PATCH"};
    DevRequest devRequest;
    const int methodBits = int(request.method());
    for (int bit = 0; bit < 7; ++bit) {
        if (methodBits == (1 << bit)) {
            devRequest.method = methods[bit + 1];
        }
    }
    QString path = request.url().path();
    if (path.startsWith(QLatin1String(apiPrefix))) {
        path = path.mid(int(qstrlen(apiPrefix)));
    } else {
        path = QStringLiteral("!") + path;  // outside the API: matches no route
    }
    devRequest.path = path;
    devRequest.query = request.query();
    devRequest.body = request.body();
    devRequest.contentType = request.value("content-type");
    devRequest.authorization = request.value("authorization");
    for (const auto &[name, value] : request.headers()) {
        devRequest.hasAuthorization |= name.compare("authorization", Qt::CaseInsensitive) == 0;
    }
    devRequest.version = request.value("version");
    devRequest.platform = request.value("platform");
    return devRequest;
}

bool DevServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    if (request.url().path() == QLatin1String(socketPath)) {
        return true;  // the upgrade to WebSocket goes on by itself; nothing may be written here
    }
    DevRequest devRequest = toDevRequest(request);
    const std::optional<Fault> fault = faults_.find(devRequest.path);
    if (fault && fault->delayMs > 0) {
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(fault->delayMs, this, [this, guarded, devRequest, fault] {
            if (guarded) {
                answer(guarded, devRequest, fault);
            }
        });
        return true;
    }
    answer(socket, devRequest, fault);
    return true;
}

void DevServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket) {
    write(socket, DevResponse::envelope(404, 404, QStringLiteral("接口不存在"), QJsonValue()), Fault::Body::normal);
}

void DevServer::answer(QTcpSocket *socket, const DevRequest &request, const std::optional<Fault> &fault) {
    DevRequest mutableRequest = request;
    DevResponse response;
    if (fault && fault->body == Fault::Body::plain) {
        response = DevResponse::raw(fault->status.value_or(200), "text/plain; charset=utf-8", "Unauthorized");
    } else if (fault && fault->rawBody) {
        response = DevResponse::raw(fault->status.value_or(200), fault->contentType, *fault->rawBody);
    } else if (fault && (fault->status || fault->code)) {
        response = DevResponse::envelope(fault->status.value_or(200), fault->code.value_or(fault->status.value_or(500)),
                                         fault->message.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                  : QJsonValue(fault->message),
                                         QJsonValue(QJsonValue::Null));
    } else {
        response = dispatch(mutableRequest);
    }
    write(socket, response, fault ? fault->body : Fault::Body::normal);
}

DevResponse DevServer::dispatch(DevRequest &request) {
    const auto match = router_.find(request.method, request.path);
    if (!match) {
        return DevResponse::envelope(404, 404, QStringLiteral("接口不存在"), QJsonValue());
    }
    if (match->access == DevRouter::Access::signedIn) {
        const auto userId = database_.userIdForToken(QString::fromUtf8(request.authorization));
        if (!userId) {
            return DevResponse::unauthorized();
        }
        request.userId = *userId;
    }
    return match->handler(request);
}

void DevServer::write(QTcpSocket *socket, const DevResponse &response, Fault::Body body) {
    switch (body) {
    case Fault::Body::drop:
        socket->abort();
        return;
    case Fault::Body::truncated:
        socket->write(response.head() + response.body.left(response.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    case Fault::Body::malformed: {
        DevResponse broken = response;
        broken.contentType = "application/json";
        broken.body = "{\"code\":200,\"msg\":\"ok\",\"data\":{\"id\":";
        socket->write(broken.serialize());
        return;
    }
    case Fault::Body::normal:
    case Fault::Body::plain:
        socket->write(response.serialize());
        return;
    }
}
