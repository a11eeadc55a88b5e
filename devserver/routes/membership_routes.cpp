/*
 * Two query-string routes for memberships. Each checks only the shape of its query with JsonBody,
 * then leaves the decision to the shared MembershipWorkflow, together with the caller built from
 * the request and stores.
 */
#include "routes/membership_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "membership_workflow.h"
#include "storage/dev_stores.h"

namespace MembershipRoutes {

namespace {

const QString grantCode = QStringLiteral("1");
const QString revokeCode = QStringLiteral("0");

// Query {"ecId", "isAdmin": "1" grants, "0" revokes}.
DevResponse setAdmin(const DevRequest &request, const DevStores &stores, MembershipWorkflow &workflow) {
    JsonBody query(request.queryObject());
    const QString ecId = query.text(QStringLiteral("ecId"));
    const QString isAdmin = query.text(QStringLiteral("isAdmin"));
    // Anything but exactly "1" or "0" is refused, including an empty value.
    if (isAdmin != grantCode && isAdmin != revokeCode) {
        query.refuse(QStringLiteral("isAdmin"));
    }
    if (!query.isValid()) {
        return query.badRequest();
    }
    // The validated code becomes a boolean: true grants the role and false revokes it.
    return workflow.setAdministrator(DevCaller::of(request, stores), ecId, isAdmin == grantCode);
}

// Query {"ecId"}: the caller's own membership or another member's.
DevResponse leaveAndDelete(const DevRequest &request, const DevStores &stores, MembershipWorkflow &workflow) {
    JsonBody query(request.queryObject());
    const QString ecId = query.text(QStringLiteral("ecId"));
    if (!query.isValid()) {
        return query.badRequest();
    }
    // leaveOrRemove, not this handler, tells the caller's own membership apart from another
    // member's.
    return workflow.leaveOrRemove(DevCaller::of(request, stores), ecId);
}

}  // namespace

// Each lambda holds a copy of the shared_ptr, which keeps the workflow alive with the routes.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<MembershipWorkflow> workflow) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/user-service/employeeAppI/setAdmin"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return setAdmin(request, stores, *workflow); });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/leaveAndDelete"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return leaveAndDelete(request, stores, *workflow); });
}

}  // namespace MembershipRoutes
