#pragma once

class DevRouter;
class DevStores;

// The signed-in user's profile update ("/user-service") and income figures ("/order-service").
namespace ProfileRoutes {
void install(DevRouter &router, DevStores &stores);
}
