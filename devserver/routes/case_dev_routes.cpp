#include "routes/case_dev_routes.h"

#include "case_workflow.h"
#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

#include <memory>

namespace CaseDevRoutes {

void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow) {
    router.add("POST", QStringLiteral("/dev/cases/review"), DevRouter::Access::open,
               [workflow](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   const QString reviewId = body.text(QStringLiteral("reviewId"));
                   const bool approve = body.boolean(QStringLiteral("approve"));
                   const QString reason = body.optionalText(QStringLiteral("reason"));
                   return body.isValid() ? workflow->decide(reviewId, approve, reason) : body.badRequest();
               });
    router.add("POST", QStringLiteral("/dev/cases/reclaim"), DevRouter::Access::open,
               [workflow](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   const QString caseId = body.text(QStringLiteral("caseId"));
                   return body.isValid() ? workflow->reclaim(caseId) : body.badRequest();
               });
}

}  // namespace CaseDevRoutes
