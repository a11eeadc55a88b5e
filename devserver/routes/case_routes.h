#pragma once

#include <memory>

class CaseWorkflow;
class DevRouter;
class DevStores;

// "/order-service" for the case lists and what moves cases between them: taking, giving back,
// handing on; a case's detail, mediation record, payees and agreement summary.
namespace CaseRoutes {
// `workflow` is the one state machine all case routes share.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow);
}
