#pragma once

class DevRouter;
class DevStores;

// "/user-service" for an organization's own record: reading it (its members), and changing its short
// name, description, service areas and whether members' mobiles are hidden (its administrators).
namespace OrganizationProfileRoutes {
void install(DevRouter &router, DevStores &stores);
}
