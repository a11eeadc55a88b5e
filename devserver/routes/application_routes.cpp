/*
 * Registers the join-application endpoints on the router, split into the applicant's routes and
 * the administrators' routes. Each handler reads its parameters through JsonBody and answers a bad
 * request as soon as the body or query fails; only then does it build a DevCaller for the
 * signed-in user. Changes of state and read permission go through the one shared
 * ApplicationWorkflow. The listings read DevStores directly and format each record with
 * ApplicationJson.
 */
#include "routes/application_routes.h"

#include "application_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "routes/application_json.h"
#include "storage/dev_stores.h"

#include <QJsonArray>

namespace ApplicationRoutes {

namespace {

// The only status a withdrawal request may carry; any other value of "status" is refused before
// the workflow sees it.
const QString withdrawnCode = QStringLiteral("8");
// The only approveStatus values that decide() accepts.
const QStringList decisionCodes{QStringLiteral("1"), QStringLiteral("2")};

// The history requests carry {"appName"} only.
std::optional<DevResponse> refuseHistoryBody(const DevRequest &request) {
    // appName is read only so that it is accepted. An invalid body gives back the ready
    // bad-request answer; a valid one gives nullopt, and the caller goes on.
    JsonBody body = JsonBody::of(request);
    body.optionalText(QStringLiteral("appName"));
    return body.isValid() ? std::nullopt : std::optional(body.badRequest());
}

DevResponse joinHistory(const DevRequest &request, const DevStores &stores) {
    if (const std::optional<DevResponse> refused = refuseHistoryBody(request)) {
        return *refused;
    }
    QJsonArray entries;
    // One history entry per join of the caller, in the order the store returns them; a caller with
    // no joins gets an empty array.
    for (const ApplicationStore::Join &join : stores.applications.ofUser(request.userId)) {
        entries.append(ApplicationJson::historyEntryOf(join, stores));
    }
    return DevResponse::ok(entries);
}

DevResponse creationHistory(const DevRequest &request, const DevStores &stores) {
    if (const std::optional<DevResponse> refused = refuseHistoryBody(request)) {
        return *refused;
    }
    QJsonArray entries;
    for (const ApplicationStore::Creation &creation : stores.applications.creationsOf(request.userId)) {
        entries.append(ApplicationJson::creationEntryOf(creation));
    }
    return DevResponse::ok(entries);
}

// The pending applications of an organization, for its administrators only; `answer` makes the data.
DevResponse forAdministrators(const DevRequest &request, const DevStores &stores,
                              const std::function<QJsonValue(const QString &companyId)> &answer) {
    // companyId comes from the query string. The query is checked before the permission, so a
    // missing companyId answers bad request, not "not permitted"; answer runs only after both
    // checks pass.
    JsonBody query(request.queryObject());
    const QString companyId = query.text(QStringLiteral("companyId"));
    if (!query.isValid()) {
        return query.badRequest();
    }
    if (!DevCaller::of(request, stores).isAdministrator(companyId)) {
        return ApplicationWorkflow::notPermitted();
    }
    return DevResponse::ok(answer(companyId));
}

DevResponse withdraw(const DevRequest &request, const DevStores &stores, ApplicationWorkflow &workflow) {
    JsonBody query(request.queryObject());
    const QString id = query.text(QStringLiteral("id"));
    // id and status are both read before the check, so each missing field is recorded; a status
    // such as "1" is refused here.
    if (query.text(QStringLiteral("status")) != withdrawnCode) {
        query.refuse(QStringLiteral("status"));
    }
    if (!query.isValid()) {
        return query.badRequest();
    }
    return workflow.withdraw(DevCaller::of(request, stores), id);
}

DevResponse decide(const DevRequest &request, const DevStores &stores, ApplicationWorkflow &workflow) {
    JsonBody query(request.queryObject());
    const QString id = query.text(QStringLiteral("id"));
    const QString decision = query.text(QStringLiteral("approveStatus"));
    // An absent or unknown approveStatus, such as "3", is refused; the remark may be left out.
    if (!decisionCodes.contains(decision)) {
        query.refuse(QStringLiteral("approveStatus"));
    }
    const QString remark = query.optionalText(QStringLiteral("approveRemark"));
    if (!query.isValid()) {
        return query.badRequest();
    }
    // The workflow gets true when the decision is "1" and false when it is "2".
    return workflow.decide(DevCaller::of(request, stores), id, decision == decisionCodes.first(), remark);
}

// Every lambda captures stores by reference, so the stores must outlive the router. Each lambda
// also copies the shared_ptr, which keeps the workflow alive as long as the routes are.
void installApplicant(DevRouter &router, DevStores &stores, const std::shared_ptr<ApplicationWorkflow> &workflow) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/user-service/todoEmployeeAppI/saveApplyInfo"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) {
                   // The organization to join comes from the query string, not from the body.
                   JsonBody query(request.queryObject());
                   const QString companyId = query.text(QStringLiteral("companyId"));
                   return query.isValid() ? workflow->apply(DevCaller::of(request, stores), companyId)
                                          : query.badRequest();
               });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/searchSelfAllApplyEmployeeCompanyList"),
               Access::signedIn, [&stores](const DevRequest &request) { return joinHistory(request, stores); });
    router.add("POST", QStringLiteral("/user-service/todoCompany/searchSelfAllCreateCompanyList"), Access::signedIn,
               [&stores](const DevRequest &request) { return creationHistory(request, stores); });
    router.add("GET", QStringLiteral("/user-service/employeeAppI/getById/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) {
                   // The id is the path after "getById/"; any id for which workflow->readable
                   // gives nothing to this caller answers as not found.
                   const auto join = workflow->readable(DevCaller::of(request, stores), request.pathTail());
                   return join ? DevResponse::ok(ApplicationJson::detailOf(*join, stores))
                               : ApplicationWorkflow::applicationNotFound();
               });
    router.add("POST", QStringLiteral("/user-service/todoemployeeI/updateStatus"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return withdraw(request, stores, *workflow); });
}

void installAdministrator(DevRouter &router, DevStores &stores, const std::shared_ptr<ApplicationWorkflow> &workflow) {
    using Access = DevRouter::Access;
    // The list and the count both go through forAdministrators, so they share its validation and
    // its permission check.
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getTodoEmpByComId"), Access::signedIn,
               [&stores](const DevRequest &request) {
                   return forAdministrators(request, stores, [&stores](const QString &companyId) {
                       QJsonArray items;
                       for (const ApplicationStore::Join &join : stores.applications.pendingOf(companyId)) {
                           items.append(ApplicationJson::pendingItemOf(join, stores));
                       }
                       return QJsonValue(items);
                   });
               });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/countNewEmployee"), Access::signedIn,
               [&stores](const DevRequest &request) {
                   return forAdministrators(request, stores, [&stores](const QString &companyId) {
                       // The count is answered as a bare JSON number.
                       return QJsonValue(stores.applications.pendingCount(companyId));
                   });
               });
    router.add("POST", QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return decide(request, stores, *workflow); });
}

}  // namespace

// Both halves get the same workflow instance.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> workflow) {
    installApplicant(router, stores, workflow);
    installAdministrator(router, stores, workflow);
}

}  // namespace ApplicationRoutes
