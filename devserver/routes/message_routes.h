#pragma once

class DevRouter;
class DevDatabase;

// "/msg-service": the notices of the signed-in user.
namespace MessageRoutes {
void install(DevRouter &router, DevDatabase &database);
}
