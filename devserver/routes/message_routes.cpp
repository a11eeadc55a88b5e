/*
 * Three routes over the signed-in user's messages in MessageStore, each keyed only by
 * request.userId. A page takes its paging straight from the body, and its total is the user's full
 * message count, so the total covers every page.
 */
#include "routes/message_routes.h"

#include "dev_router.h"
#include "paging.h"
#include "storage/message_store.h"

namespace MessageRoutes {

void install(DevRouter &router, MessageStore &messages) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/msg-service/msgRecord/findPage"), Access::signedIn,
               [&messages](const DevRequest &request) {
                   // The body is not checked with JsonBody here; Paging::fromBody alone decides
                   // the page.
                   const Paging paging = Paging::fromBody(request.json().toObject());
                   return DevResponse::ok(
                       Paging::page(messages.messagesOf(request.userId, paging), messages.countOf(request.userId)));
               });
    router.add("GET", QStringLiteral("/msg-service/msgRecord/getUnReadCount"), Access::signedIn,
               [&messages](const DevRequest &request) {
                   return DevResponse::ok(messages.unreadCountOf(request.userId));
               });
    router.add("GET", QStringLiteral("/msg-service/msgRecord/readAll"), Access::signedIn,
               [&messages](const DevRequest &request) {
                   // Marks every message of the user as read and answers an empty success.
                   messages.markAllRead(request.userId);
                   return DevResponse::ok();
               });
}

}  // namespace MessageRoutes
