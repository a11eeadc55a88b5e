#include "routes/dev_routes.h"

#include "dev_database.h"

#include <QDateTime>
#include "dev_router.h"
#include "fault_injector.h"
#include "stomp_broker.h"

namespace DevRoutes {

void install(DevRouter &router, DevDatabase &database, FaultInjector &faults, StompBroker &broker) {
    // Pushes a notice to a user's connections: query "mobile" and "command"; answers how many got it.
    router.add("POST", QStringLiteral("/dev/notices"), DevRouter::Access::open, [&database, &broker](const DevRequest &request) {
        const auto user = database.userByMobile(request.param(QStringLiteral("mobile")));
        if (!user) {
            return DevResponse::fail(QStringLiteral("该手机号未注册"));
        }
        // The notice is stored for the message centre and its command pushed.
        const QString userId = user->value(QStringLiteral("id")).toString();
        QJsonObject notice = request.json().toObject();
        notice.insert(QStringLiteral("command"), request.param(QStringLiteral("command")));
        if (!notice.contains(QStringLiteral("title"))) {
            notice.insert(QStringLiteral("title"), QStringLiteral("新的通知"));
        }
        notice.insert(QStringLiteral("createTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        database.storeMessage(userId, notice);
        return DevResponse::ok(broker.pushToUser(userId, QJsonObject{{QStringLiteral("command"), notice.value(QStringLiteral("command"))}}));
    });
    router.add("DELETE", QStringLiteral("/dev/sockets"), DevRouter::Access::open, [&broker](const DevRequest &) {
        broker.dropAll();
        return DevResponse::ok();
    });
    router.add("GET", QStringLiteral("/dev/stomp-frames"), DevRouter::Access::open,
               [&broker](const DevRequest &) { return DevResponse::ok(broker.receivedFrames()); });

    // Signs a seeded user in without codes: {"token", "user"}.
    router.add("POST", QStringLiteral("/dev/session"), DevRouter::Access::open, [&database](const DevRequest &request) {
        const auto user = database.userByMobile(request.param(QStringLiteral("mobile")));
        if (!user) {
            return DevResponse::fail(QStringLiteral("该手机号未注册"));
        }
        const QString token = database.createSession(user->value(QStringLiteral("id")).toString(),
                                                     request.param(QStringLiteral("deviceId")));
        QJsonObject signedIn = *user;
        signedIn.insert(QStringLiteral("accessToken"), token);
        return DevResponse::ok(QJsonObject{{QStringLiteral("token"), token}, {QStringLiteral("user"), signedIn}});
    });

    // {"path": "/user-service/...", ...fault}: switches a fault on for that path.
    router.add("POST", QStringLiteral("/dev/faults"), DevRouter::Access::open, [&faults](const DevRequest &request) {
        const QJsonObject body = request.json().toObject();
        const QString path = body.value(QStringLiteral("path")).toString();
        QString problem;
        const auto fault = Fault::fromJson(body, &problem);
        if (path.isEmpty() || !fault) {
            return DevResponse::fail(problem.isEmpty() ? QStringLiteral("缺少路径") : problem);
        }
        faults.set(path, *fault);
        return DevResponse::ok();
    });

    // Answers what arrived: the headers the client sent, the query and the body's size.
    const auto echo = [](const DevRequest &request) {
        QJsonObject query;
        for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
            query.insert(key, value);
        }
        return DevResponse::ok(QJsonObject{
            {QStringLiteral("method"), QString::fromLatin1(request.method)},
            {QStringLiteral("authorization"), QString::fromUtf8(request.authorization)},
            {QStringLiteral("hasAuthorization"), request.hasAuthorization},
            {QStringLiteral("version"), QString::fromUtf8(request.version)},
            {QStringLiteral("platform"), QString::fromUtf8(request.platform)},
            {QStringLiteral("query"), query},
            {QStringLiteral("contentType"), QString::fromUtf8(request.contentType)},
            {QStringLiteral("bodySize"), request.body.size()},
        });
    };
    router.add("GET", QStringLiteral("/dev/echo"), DevRouter::Access::open, echo);
    router.add("POST", QStringLiteral("/dev/echo"), DevRouter::Access::open, echo);

    router.add("DELETE", QStringLiteral("/dev/faults"), DevRouter::Access::open, [&faults](const DevRequest &) {
        faults.clear();
        return DevResponse::ok();
    });
}

}  // namespace DevRoutes
