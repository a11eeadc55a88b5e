/*
 * Registers open test routes that drive the shared CaseWorkflow the way reviewers, deadlines and
 * seeding would. Each route parses its JSON body and answers a bad request on the first problem.
 * Otherwise it hands the values it read to one workflow call: decide, reclaim, add or setClock.
 * newCasesOf turns the add body into a NewCases value.
 */
#include "routes/case_dev_routes.h"

#include "case_workflow.h"
#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

#include <cmath>
#include <memory>

namespace CaseDevRoutes {

namespace {

// Upper bound for "count"; 0 and 101 are refused.
constexpr int mostCases = 100;

// The groups by the names the body uses, in the order of their codes.
const QStringList groupNames{QStringLiteral("pending"), QStringLiteral("doing"), QStringLiteral("completed"),
                             QStringLiteral("reclaimed")};

void readCount(JsonBody &body, CaseWorkflow::NewCases &cases) {
    const std::optional<double> count = body.optionalNumber(QStringLiteral("count"));
    // An absent count is accepted. A present one must be a whole number in range, so 2.5 and 0 are
    // refused, while 3 asks for three cases.
    if (count && (std::trunc(*count) != *count || *count < 1 || *count > mostCases)) {
        body.refuse(QStringLiteral("count"), QStringLiteral("count 应为 1 到 100 的整数"));
    }
    // An absent count, or any problem in the body, leaves the default of 1.
    cases.count = count && body.isValid() ? int(*count) : 1;
}

// {"companyId", "status", "mediatorId", "count", "delegationAmount"}
std::optional<CaseWorkflow::NewCases> newCasesOf(JsonBody &body) {
    CaseWorkflow::NewCases cases;
    cases.companyId = body.text(QStringLiteral("companyId"));
    const QString status = body.text(QStringLiteral("status"));
    // The index in groupNames is the group code, so "completed" gives 2. An unknown name gives -1,
    // which is refused below unless an earlier field has already failed.
    cases.group = int(groupNames.indexOf(status));
    if (body.isValid() && cases.group < 0) {
        body.refuse(QStringLiteral("status"), QStringLiteral("status 应为 pending、doing、completed 或 reclaimed"));
    }
    const QString mediatorId = body.optionalText(QStringLiteral("mediatorId"));
    // An empty or absent mediatorId leaves NewCases' own default in place.
    if (!mediatorId.isEmpty()) {
        cases.mediatorId = mediatorId;
    }
    readCount(body, cases);
    // An absent delegationAmount counts as 0.
    cases.delegationFen =
        body.optionalMoney(QStringLiteral("delegationAmount"), QStringLiteral("调解金额")).value_or(0);
    return body.isValid() ? std::optional(cases) : std::nullopt;
}

}  // namespace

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
    router.add("POST", QStringLiteral("/dev/cases/add"), DevRouter::Access::open,
               [workflow](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   // The body is checked for validity before its fields are read; either failure
                   // answers the body's bad request.
                   const std::optional<CaseWorkflow::NewCases> cases = body.isValid() ? newCasesOf(body) : std::nullopt;
                   return cases ? workflow->add(*cases) : body.badRequest();
               });
    router.add("POST", QStringLiteral("/dev/cases/clock"), DevRouter::Access::open,
               [workflow](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   const std::optional<QString> text = body.nullableText(QStringLiteral("now"));
                   // A JSON null gives nullopt for setClock. Text that timeOf cannot parse, such
                   // as a bare date without a time, is refused.
                   const std::optional<QDateTime> now = text ? CaseStore::timeOf(*text) : std::nullopt;
                   if (text && !now) {
                       body.refuse(QStringLiteral("now"), QStringLiteral("now 应为 yyyy-MM-dd HH:mm:ss"));
                   }
                   return body.isValid() ? workflow->setClock(now) : body.badRequest();
               });
}

}  // namespace CaseDevRoutes
