/*
 * Registers the developer routes, all with Access::open so none needs a token. They push notices
 * through NoticeSender to a user found by mobile, and report or drop StompBroker connections. They
 * read and clear the request records and STOMP frames, set or clear per-path faults in
 * FaultInjector, sign a seeded user in directly, and echo what a request carried.
 */
#include "routes/dev_routes.h"

#include "dev_router.h"
#include "fault_injector.h"
#include "notice_sender.h"
#include "record_log.h"
#include "stomp_broker.h"
#include "storage/dev_stores.h"

#include <QDateTime>

namespace DevRoutes {

namespace {

void installSockets(DevRouter &router, DevStores &stores, StompBroker &broker, NoticeSender &notices) {
    // Pushes a notice to a user's connections: query "mobile" and "command"; answers how many got it.
    router.add("POST", QStringLiteral("/dev/notices"), DevRouter::Access::open,
               [&stores, &notices](const DevRequest &request) {
                   // The target user is found by the "mobile" query parameter; an unknown number
                   // fails before anything is sent.
                   const auto user = stores.sessions.userByMobile(request.param(QStringLiteral("mobile")));
                   if (!user) {
                       return DevResponse::fail(QStringLiteral("该手机号未注册"));
                   }
                   // The JSON body becomes the notice. The query's command overwrites any command
                   // in the body, a title is added only when missing, and createTime is always
                   // replaced with the server's local time.
                   QJsonObject notice = request.json().toObject();
                   notice.insert(QStringLiteral("command"), request.param(QStringLiteral("command")));
                   if (!notice.contains(QStringLiteral("title"))) {
                       notice.insert(QStringLiteral("title"), QStringLiteral("新的通知"));
                   }
                   notice.insert(QStringLiteral("createTime"),
                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                   return DevResponse::ok(notices.send({user->value(QStringLiteral("id")).toString(), notice}));
               });
    // The number of open notice connections.
    router.add("GET", QStringLiteral("/dev/sockets"), DevRouter::Access::open,
               [&broker](const DevRequest &) { return DevResponse::ok(broker.connectionCount()); });
    // Closes every notice connection at once, whoever owns it.
    router.add("DELETE", QStringLiteral("/dev/sockets"), DevRouter::Access::open, [&broker](const DevRequest &) {
        broker.dropAll();
        return DevResponse::ok();
    });
}

// Request records and STOMP frames are kept and cleared separately; clearing one leaves the other.
void installRecords(DevRouter &router, StompBroker &broker, RecordLog &requests) {
    router.add("GET", QStringLiteral("/dev/requests"), DevRouter::Access::open,
               [&requests](const DevRequest &) { return DevResponse::ok(requests.entries()); });
    router.add("DELETE", QStringLiteral("/dev/requests"), DevRouter::Access::open, [&requests](const DevRequest &) {
        requests.clear();
        return DevResponse::ok();
    });
    router.add("GET", QStringLiteral("/dev/stompFrames"), DevRouter::Access::open,
               [&broker](const DevRequest &) { return DevResponse::ok(broker.frames()); });
    router.add("DELETE", QStringLiteral("/dev/stompFrames"), DevRouter::Access::open, [&broker](const DevRequest &) {
        broker.clearFrames();
        return DevResponse::ok();
    });
}

void installFaults(DevRouter &router, FaultInjector &faults) {
    // {"path": "/user-service/...", ...fault}: switches a fault on for that path (fault_injector.h).
    router.add("POST", QStringLiteral("/dev/faults"), DevRouter::Access::open, [&faults](const DevRequest &request) {
        const QJsonObject body = request.json().toObject();
        const QString path = body.value(QStringLiteral("path")).toString();
        QString problem;
        // fromJson writes its reason into problem only on failure. A valid fault with an empty
        // path therefore falls back to the missing-path message, while an invalid fault reports
        // its own reason.
        const auto fault = Fault::fromJson(body, &problem);
        if (path.isEmpty() || !fault) {
            return DevResponse::fail(problem.isEmpty() ? QStringLiteral("缺少路径") : problem);
        }
        faults.set(path, *fault);
        return DevResponse::ok();
    });
    router.add("DELETE", QStringLiteral("/dev/faults"), DevRouter::Access::open, [&faults](const DevRequest &) {
        faults.clear();
        return DevResponse::ok();
    });
}

}  // namespace

void install(DevRouter &router, DevStores &stores, FaultInjector &faults, StompBroker &broker, NoticeSender &notices,
             RecordLog &requests) {
    // Socket, record and fault routes are registered before the session and echo routes.
    installSockets(router, stores, broker, notices);
    installRecords(router, broker, requests);
    installFaults(router, faults);

    // Signs a seeded user in without codes: {"token", "user"}.
    router.add("POST", QStringLiteral("/dev/session"), DevRouter::Access::open, [&stores](const DevRequest &request) {
        // The session is made from the query's mobile and deviceId, with no code check.
        const auto user = stores.sessions.userByMobile(request.param(QStringLiteral("mobile")));
        if (!user) {
            return DevResponse::fail(QStringLiteral("该手机号未注册"));
        }
        const QString token = stores.sessions.createSession(user->value(QStringLiteral("id")).toString(),
                                                            request.param(QStringLiteral("deviceId")));
        // The token is given twice: on its own and as accessToken inside the returned copy of the
        // user.
        QJsonObject signedIn = *user;
        signedIn.insert(QStringLiteral("accessToken"), token);
        return DevResponse::ok(QJsonObject{{QStringLiteral("token"), token}, {QStringLiteral("user"), signedIn}});
    });

    // Answers what arrived: the headers the client sent, the query and the body's size.
    const auto echo = [](const DevRequest &request) {
        // bodySize is the raw byte count, whether or not the body parses.
        return DevResponse::ok(QJsonObject{
            {QStringLiteral("method"), QString::fromLatin1(request.method)},
            {QStringLiteral("authorization"), QString::fromUtf8(request.authorization)},
            {QStringLiteral("hasAuthorization"), request.hasAuthorization},
            {QStringLiteral("version"), QString::fromUtf8(request.version)},
            {QStringLiteral("platform"), QString::fromUtf8(request.platform)},
            {QStringLiteral("query"), request.queryObject()},
            {QStringLiteral("contentType"), QString::fromUtf8(request.contentType)},
            {QStringLiteral("bodySize"), request.body.size()},
        });
    };
    // One lambda serves GET and POST, so both give the same shape.
    router.add("GET", QStringLiteral("/dev/echo"), DevRouter::Access::open, echo);
    router.add("POST", QStringLiteral("/dev/echo"), DevRouter::Access::open, echo);
}

}  // namespace DevRoutes
