#pragma once

class DevRouter;
class DevStores;

// "/dev/cases": what the organization's reviewers and the backend's deadlines do to cases, for tests
// and demos. Deciding an update: POST /dev/cases/review {"reviewId", "approve", "reason"};
// reclaiming a case in mediation: POST /dev/cases/reclaim {"caseId"}.
namespace CaseDevRoutes {
void install(DevRouter &router, DevStores &stores);
}
