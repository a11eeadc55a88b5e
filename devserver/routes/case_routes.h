#pragma once

class DevRouter;
class DevStores;

// "/order-service" for the case lists and what moves cases between them: taking, giving back,
// handing on; a case's detail, mediation record, payees and agreement summary.
namespace CaseRoutes {
void install(DevRouter &router, DevStores &stores);
}
