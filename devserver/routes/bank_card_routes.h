#pragma once

class DevRouter;
class DevStores;

// The signed-in user's bank cards ("/user-service/bankCard") and the bank list ("/transfer-service").
namespace BankCardRoutes {
void install(DevRouter &router, DevStores &stores);
}
