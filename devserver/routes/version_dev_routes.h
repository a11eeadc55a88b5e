#pragma once

class DevRouter;
class VersionStore;

// Development endpoints of the version area: announcing a new version to the version check and
// withdrawing the announcements.
namespace VersionDevRoutes {
void install(DevRouter &router, VersionStore &versions);
}
