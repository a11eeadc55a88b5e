#pragma once

class DevRouter;
class DevDatabase;

// "/user-service": the signed-in user's profile and certification.
namespace UserRoutes {
void install(DevRouter &router, DevDatabase &database);
}
