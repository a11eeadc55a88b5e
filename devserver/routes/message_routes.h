#pragma once

class DevRouter;
class MessageStore;

// "/msg-service": the notices of the signed-in user.
namespace MessageRoutes {
void install(DevRouter &router, MessageStore &messages);
}
