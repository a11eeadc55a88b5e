#pragma once

class DevRouter;
class VersionStore;

// "/version-service": the version check.
namespace VersionRoutes {
void install(DevRouter &router, VersionStore &versions);
}
