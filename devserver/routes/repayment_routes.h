#pragma once

class DevRouter;
class DevStores;

// "/order-service/repaymentInfo" for the repayments of an organization's agreements: the list by
// repayment state, its counts and the repayment bill of one case.
namespace RepaymentRoutes {
void install(DevRouter &router, DevStores &stores);
}
