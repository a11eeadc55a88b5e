/*
 * Runs the devserver's HTTP side: it installs all routes on one router and listens through an
 * upgrade gate. Each API request becomes a DevRequest that is logged, possibly altered by a fault
 * set for its path, and then dispatched. A fault can delay an answer, replace it with a canned
 * one, or damage how it is written, for plain requests and WebSocket upgrades alike. Clean
 * upgrades on the socket path go to the broker, which also carries sign-out commands to sessions
 * an operation ended.
 */
#include "dev_server.h"

#include "application_workflow.h"
#include "case_workflow.h"
#include "membership_workflow.h"
#include "routes/address_book_routes.h"
#include "routes/application_dev_routes.h"
#include "routes/application_routes.h"
#include "routes/area_routes.h"
#include "routes/bank_card_routes.h"
#include "routes/case_dev_routes.h"
#include "routes/case_routes.h"
#include "routes/contact_routes.h"
#include "routes/dev_routes.h"
#include "routes/file_routes.h"
#include "routes/home_routes.h"
#include "routes/information_routes.h"
#include "routes/mediate_routes.h"
#include "routes/membership_routes.h"
#include "routes/message_routes.h"
#include "routes/organization_profile_routes.h"
#include "routes/organization_routes.h"
#include "routes/profile_routes.h"
#include "routes/repayment_routes.h"
#include "routes/session_routes.h"
#include "routes/settings_routes.h"
#include "routes/version_dev_routes.h"
#include "routes/version_routes.h"
#include "static_pages.h"
#include "storage/dev_stores.h"
#include "upgrade_gate.h"

#include <QHttpServerRequest>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

DevServer::DevServer(DevStores &stores, Options options, QObject *parent)
    : QAbstractHttpServer(parent), stores_(stores), broker_(stores.sessions, options.heartBeatMs),
      notices_(stores.messages, broker_), converter_(options.converterCommand, options.converterTimeoutMs),
      maxUploadBytes_(options.maxUploadBytes) {
    // All routes are installed in the constructor, so the router is complete before serve()
    // accepts connections.
    installRoutes(options);
}

void DevServer::installRoutes(const Options &options) {
    // One application workflow is shared by the session, application and application dev routes.
    auto applications = std::make_shared<ApplicationWorkflow>(stores_, notices_);
    // Sessions that an operation ended (a new sign-in, a removed device, a closed account) are told to sign out.
    const auto signOut = [this](const QStringList &endedTokens) {
        for (const QString &token : endedTokens) {
            broker_.pushToToken(token, QJsonObject{{QStringLiteral("command"), QStringLiteral("1010101")}});
        }
    };
    SessionRoutes::install(router_, stores_, applications, signOut);
    OrganizationRoutes::install(router_, stores_);
    ApplicationRoutes::install(router_, stores_, applications);
    AddressBookRoutes::install(router_, stores_);
    OrganizationProfileRoutes::install(router_, stores_);
    MembershipRoutes::install(router_, stores_, std::make_shared<MembershipWorkflow>(stores_, notices_));
    VersionRoutes::install(router_, stores_.versions);
    MessageRoutes::install(router_, stores_.messages);
    FileRoutes::install(router_, stores_.files, converter_);
    AreaRoutes::install(router_);
    // One case workflow serves the case, mediate and case dev routes; its deadline checks start
    // only when reclaimOverdue is set.
    auto workflow = std::make_shared<CaseWorkflow>(stores_.cases, stores_.caseReviews, stores_.organizations,
                                                   stores_.sessions, stores_.files);
    if (options.reclaimOverdue) {
        workflow->startDeadlineChecks();
    }
    CaseRoutes::install(router_, stores_, workflow);
    MediateRoutes::install(router_, stores_, workflow);
    RepaymentRoutes::install(router_, stores_);
    ContactRoutes::install(router_, stores_);
    HomeRoutes::install(router_, stores_);
    InformationRoutes::install(router_, stores_.information);
    ProfileRoutes::install(router_, stores_);
    BankCardRoutes::install(router_, stores_);
    SettingsRoutes::install(router_, stores_, signOut);
    // The socket path without an upgrade: a plain request gets told what to do instead of waiting.
    router_.add("GET", belowApi(QLatin1String(socketPath)), DevRouter::Access::open, [](const DevRequest &) {
        DevResponse response =
            DevResponse::envelope(426, 426, QStringLiteral("请使用 WebSocket 连接"), QJsonValue());
        response.headers.append(qMakePair(QByteArray("Upgrade"), QByteArray("websocket")));
        return response;
    });
    // Dev-only routes are installed only with devEndpoints; without it, no route serves those
    // paths.
    if (options.devEndpoints) {
        DevRoutes::install(router_, stores_, faults_, broker_, notices_, requests_);
        CaseDevRoutes::install(router_, stores_, workflow);
        ApplicationDevRoutes::install(router_, stores_, applications);
        VersionDevRoutes::install(router_, stores_.versions);
    }
}

quint16 DevServer::serve(const QHostAddress &address, quint16 port) {
    // Upgrade requests reach onUpgrade through the gate's callback. The gate is parented to the
    // server.
    auto *gate = new UpgradeGate([this](QTcpSocket *socket, const QUrl &target) { onUpgrade(socket, target); }, this);
    // If listening fails, the gate is deleted and 0 reports the failure. Otherwise the bound port
    // is returned, which is the system's choice when port 0 was asked for.
    if (!gate->listen(address, port)) {
        delete gate;
        return 0;
    }
    // The gate refuses bodies over the limit through refuseTooLarge.
    gate->refuseBodiesOver(maxUploadBytes_, &DevServer::refuseTooLarge);
    bind(gate);
    return gate->serverPort();
}

bool DevServer::isApiPath(const QString &path) {
    return path.startsWith(QLatin1String(apiPrefix) + QLatin1Char('/'));
}

QString DevServer::belowApi(const QString &path) { return path.mid(int(qstrlen(apiPrefix))); }

DevRequest DevServer::toDevRequest(const QHttpServerRequest &request) const {
    // The loop never uses index 0. A method value equal to 1 << bit maps to methods[bit + 1]; for
    // example, 8 = 1 << 3 gives "POST". A value matching none of the seven bits leaves method
    // empty, and the router then finds no route.
    static const QByteArray methods[] = {"UNKNOWN", "GET", "PUT", "DELETE", "POST", "HEAD", "OPTIONS", "PATCH"};
    DevRequest devRequest;
    const int methodBits = int(request.method());
    for (int bit = 0; bit < 7; ++bit) {
        if (methodBits == (1 << bit)) {
            devRequest.method = methods[bit + 1];
        }
    }
    // path drops the API prefix, while origin keeps only the scheme, host and port the client
    // addressed.
    devRequest.path = belowApi(request.url().path());
    devRequest.origin = request.url().toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    devRequest.query = request.query();
    devRequest.body = request.body();
    devRequest.contentType = request.value("content-type");
    devRequest.authorization = request.value("authorization");
    // Set whenever an Authorization header is present, even with an empty value, which
    // authorization alone cannot show.
    for (const auto &[name, value] : request.headers()) {
        devRequest.hasAuthorization |= name.compare("authorization", Qt::CaseInsensitive) == 0;
    }
    devRequest.version = request.value("version");
    devRequest.platform = request.value("platform");
    return devRequest;
}

void DevServer::record(const DevRequest &request) {
    // Requests under /dev/ stay out of the log, so the dev controls never appear among the logged
    // requests.
    if (!request.path.startsWith(QLatin1String("/dev/"))) {
        requests_.append(request.record());
    }
}

bool DevServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    const QString path = request.url().path();
    if (!isApiPath(path)) {
        write(socket, StaticPages::answer(path), Fault::Body::normal);
        return true;
    }
    // A second size check behind the gate: a body over maxUploadBytes_ gets 413 without being
    // logged or dispatched.
    if (request.body().size() > maxUploadBytes_) {
        write(socket, DevResponse::tooLarge(), Fault::Body::normal);
        return true;
    }
    DevRequest devRequest = toDevRequest(request);
    // Logging happens before any fault is applied, so delayed, dropped or replaced requests still
    // appear in the log.
    record(devRequest);
    const std::optional<Fault> fault = faults_.take(devRequest.path);
    if (fault && fault->delayMs > 0) {
        // The socket may be gone when the timer fires, and QPointer turns that case into a skipped
        // answer. The request and the fault are copied into the lambda.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(fault->delayMs, this, [this, guarded, devRequest, fault] {
            if (guarded) {
                answer(guarded, devRequest, fault);
            }
        });
        return true;
    }
    answer(socket, devRequest, fault);
    // Always true: every API request is answered here, even when no route matches.
    return true;
}

void DevServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket) {
    write(socket, DevResponse::notFound(), Fault::Body::normal);
}

void DevServer::answer(QTcpSocket *socket, const DevRequest &request, const std::optional<Fault> &fault) {
    // The request is copied because dispatch writes the signed-in userId into it.
    DevRequest mutableRequest = request;
    // A fault that answers replaces the handler. A fault that only sets a body mode still runs the
    // handler and then damages how its answer is written.
    const DevResponse response = fault && fault->answers() ? faultAnswer(*fault) : dispatch(mutableRequest);
    write(socket, response, fault ? fault->body : Fault::Body::normal);
}

DevResponse DevServer::faultAnswer(const Fault &fault) {
    // Plain mode always answers the text "Unauthorized", whatever the fault's message.
    if (fault.body == Fault::Body::plain) {
        return DevResponse::raw(fault.status.value_or(200), "text/plain; charset=utf-8", "Unauthorized");
    }
    if (fault.rawBody) {
        return DevResponse::raw(fault.status.value_or(200), fault.contentType, *fault.rawBody);
    }
    // code falls back to status, then to 500. For example, status 503 without a code gives HTTP
    // 503 with code 503, and neither gives HTTP 200 with code 500. An empty message becomes null.
    return DevResponse::envelope(fault.status.value_or(200), fault.code.value_or(fault.status.value_or(500)),
                                 fault.message.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(fault.message),
                                 QJsonValue(QJsonValue::Null));
}

DevResponse DevServer::dispatch(DevRequest &request) {
    const auto match = router_.find(request.method, request.path);
    if (!match) {
        return DevResponse::notFound();
    }
    if (match->access == DevRouter::Access::signedIn) {
        // The raw Authorization value is used as the token, with no scheme prefix stripped. A
        // missing or unknown token ends in 401 before the handler runs.
        const auto userId = stores_.sessions.userIdForToken(QString::fromUtf8(request.authorization));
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
        // Drop resets the connection with nothing sent.
        socket->abort();
        return;
    case Fault::Body::truncated:
        // Truncated: the head announces the full length but only the first half of the body is
        // sent, for example 100 of 200 bytes, and then the connection closes.
        socket->write(response.head() + response.body.left(response.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    case Fault::Body::malformed: {
        DevResponse broken = response;
        broken.contentType = "application/json";
        // Malformed: an incomplete JSON object. serialize sets Content-Length to this short body,
        // so the client receives all of it and cannot parse it.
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

// A WebSocket upgrade: recorded, then answered by a fault, taken by the broker on the socket path,
// or answered as not found.
void DevServer::onUpgrade(QTcpSocket *socket, const QUrl &target) {
    // Non-API targets are neither logged nor checked for faults.
    if (!isApiPath(target.path())) {
        continueUpgrade(socket, QString(), Fault());
        return;
    }
    DevRequest request;
    // Logged as a GET with its query, like a plain request, so upgrade attempts appear in the
    // request log.
    request.method = "GET";
    request.path = belowApi(target.path());
    request.query = QUrlQuery(target);
    record(request);
    const Fault fault = faults_.take(request.path).value_or(Fault());
    if (fault.delayMs <= 0) {
        continueUpgrade(socket, request.path, fault);
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    // As with plain requests, the delayed step runs only if the socket still exists when the timer
    // fires.
    QTimer::singleShot(fault.delayMs, this, [this, guarded, path = request.path, fault] {
        if (guarded) {
            continueUpgrade(guarded, path, fault);
        }
    });
}

void DevServer::continueUpgrade(QTcpSocket *socket, const QString &path, const Fault &fault) {
    // A drop counts as faulty even though it does not answer, so a dropped upgrade never reaches
    // the broker.
    const bool faulty = fault.answers() || fault.body == Fault::Body::drop;
    // Only a clean upgrade on exactly the socket path is handed to the broker, which takes the
    // socket over.
    if (!faulty && path == belowApi(QLatin1String(socketPath))) {
        broker_.takeOver(socket);
        return;
    }
    DevResponse response = faulty ? faultAnswer(fault) : DevResponse::notFound();
    // Without keepOpen, the answer announces Connection: close and the socket is closed after
    // writing.
    if (!fault.keepOpen) {
        response.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
    }
    write(socket, response, fault.body);
    if (fault.keepOpen) {
        holdOpen(socket);
    } else if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->disconnectFromHost();
    }
}

// Answers at once and reads the rest of the request without keeping it: closing while the client still
// sends would reset the connection before it reads the answer.
void DevServer::refuseTooLarge(QTcpSocket *socket, qint64 headBytes, qint64 bodyBytes) {
    DevResponse response = DevResponse::tooLarge();
    response.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
    socket->write(response.serialize());
    // The count to skip includes the head. For example, a 300-byte head and a 5000-byte body mean
    // 5300 bytes are read and dropped before closing.
    auto remaining = std::make_shared<qint64>(headBytes + bodyBytes);
    const auto discard = [socket, remaining] {
        *remaining -= socket->skip(socket->bytesAvailable());
        if (*remaining <= 0) {
            socket->disconnectFromHost();
        }
    };
    // The socket is the connection's context object, so the handler goes away with the socket.
    connect(socket, &QTcpSocket::readyRead, socket, discard);
    // The first call handles bytes that are already buffered.
    discard();
}

// Like a proxy that keeps an answered connection: whatever else arrives is read and dropped.
void DevServer::holdOpen(QTcpSocket *socket) {
    // Drops what is buffered now; the handler below drops everything that arrives later.
    socket->readAll();
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
}
