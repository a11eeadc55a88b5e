#pragma once

class DevRouter;
class DevStores;

// "/order-service" for the updates mediators submit on cases and their reviews: submitting,
// withdrawing, a case's update history, one review, the organization's review list and its counts.
namespace MediateRoutes {
void install(DevRouter &router, DevStores &stores);
}
