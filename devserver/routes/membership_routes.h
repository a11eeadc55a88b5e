#pragma once

#include <memory>

class DevRouter;
class DevStores;
class MembershipWorkflow;

// "/user-service" for memberships: leaving an organization or removing a member, and granting or
// revoking the administrator role.
namespace MembershipRoutes {
void install(DevRouter &router, DevStores &stores, std::shared_ptr<MembershipWorkflow> workflow);
}
