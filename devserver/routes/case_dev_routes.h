#pragma once

#include <memory>

class CaseWorkflow;
class DevRouter;
class DevStores;

// "/dev/cases": what the organization's reviewers and the backend's deadlines do to cases, for tests
// and demos. Deciding an update: POST /dev/cases/review {"reviewId", "approve", "reason"};
// reclaiming a case in mediation: POST /dev/cases/reclaim {"caseId"}; adding fresh cases:
// POST /dev/cases/add {"companyId", "status" (pending, doing, completed, reclaimed), "mediatorId",
// "count" (1–100), "delegationAmount"}, answering [{"caseId", "caseNo", "debtorIdCard"}]; setting the
// clock that deadlines are judged by: POST /dev/cases/clock {"now": "yyyy-MM-dd HH:mm:ss" or null
// for the system's}, answering the case ids its deadlines reclaimed.
namespace CaseDevRoutes {
// `workflow` is the one state machine all case routes share.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow);
}  // namespace CaseDevRoutes
