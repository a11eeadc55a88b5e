#include "routes/message_routes.h"

#include "dev_database.h"
#include "dev_router.h"

#include <QJsonArray>

namespace MessageRoutes {

void install(DevRouter &router, DevDatabase &database) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/msg-service/msgRecord/findPage"), Access::signedIn, [&database](const DevRequest &request) {
        const QJsonObject body = request.json().toObject();
        const int pageNumber = qMax(1, body.value(QStringLiteral("pageNumber")).toInt(1));
        const int pageSize = qBound(1, body.value(QStringLiteral("pageSize")).toInt(20), 100);
        const QJsonArray page = database.messagesOf(request.userId, pageNumber, pageSize);
        return DevResponse::ok(QJsonObject{{QStringLiteral("content"), page},
                                           {QStringLiteral("totalElements"), database.unreadCountOf(request.userId)}});
    });
    router.add("GET", QStringLiteral("/msg-service/msgRecord/getUnReadCount"), Access::signedIn,
               [&database](const DevRequest &request) { return DevResponse::ok(database.unreadCountOf(request.userId)); });
    router.add("GET", QStringLiteral("/msg-service/msgRecord/readAll"), Access::signedIn, [&database](const DevRequest &request) {
        database.markAllRead(request.userId);
        return DevResponse::ok();
    });
}

}  // namespace MessageRoutes
