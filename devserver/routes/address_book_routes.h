#pragma once

class DevRouter;
class DevStores;

// "/user-service" for the address book: the signed-in user's organizations with their members.
namespace AddressBookRoutes {
void install(DevRouter &router, DevStores &stores);
}
