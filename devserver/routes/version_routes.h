#pragma once

class DevRouter;
class DevDatabase;

// "/version-service": the version check.
namespace VersionRoutes {
void install(DevRouter &router, DevDatabase &database);
}
