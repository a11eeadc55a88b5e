#pragma once

class DevRouter;
class OrganizationStore;
class SessionStore;

// "/user-service" for organizations: the signed-in user's companies and their members.
namespace OrganizationRoutes {
void install(DevRouter &router, OrganizationStore &organizations, SessionStore &sessions);
}
