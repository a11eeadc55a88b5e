#pragma once

#include <memory>

class CaseWorkflow;
class DevRouter;
class DevStores;

// "/dev/cases": what the organization's reviewers and the backend's deadlines do to cases, for tests
// and demos. Deciding an update: POST /dev/cases/review {"reviewId", "approve", "reason"};
// reclaiming a case in mediation: POST /dev/cases/reclaim {"caseId"}.
namespace CaseDevRoutes {
// `workflow` is the one state machine all case routes share.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow);
}
