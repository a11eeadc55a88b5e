#pragma once

#include <memory>

class CaseWorkflow;
class DevRouter;
class DevStores;

// "/order-service" for the updates mediators submit on cases and their reviews: submitting,
// withdrawing, a case's update history, one review, the organization's review list and its counts.
namespace MediateRoutes {
// `workflow` is the one state machine all case routes share.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow);
}
