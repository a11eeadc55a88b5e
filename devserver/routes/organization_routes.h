#pragma once

class DevRouter;
class DevStores;

// "/user-service" for organizations: the signed-in user's companies and their members.
namespace OrganizationRoutes {
void install(DevRouter &router, DevStores &stores);
}
