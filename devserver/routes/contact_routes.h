#pragma once

class DevRouter;
class DevStores;

// "/case-service" for the contacts of a debtor: the list with the debtor's own entry first, saving
// and deleting a contact, and the debtor's own telephone and reachability.
namespace ContactRoutes {
void install(DevRouter &router, DevStores &stores);
}
