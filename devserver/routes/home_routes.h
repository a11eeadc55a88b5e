#pragma once

class DevRouter;
class DevStores;

// The home page's figures, computed from the same cases the lists show, and the platform's running
// banner.
namespace HomeRoutes {
void install(DevRouter &router, DevStores &stores);
}
