#pragma once

class DevRouter;
class DevStores;

// "/user-service" for organizations: the signed-in user's companies and their members, and the
// search for an organization to join ("/open-api" searches without a sign-in and answers only the
// public keys).
namespace OrganizationRoutes {
void install(DevRouter &router, DevStores &stores);
}
