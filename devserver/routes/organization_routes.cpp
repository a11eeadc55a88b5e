#include "routes/organization_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "storage/dev_stores.h"

#include <QJsonArray>

namespace OrganizationRoutes {

namespace {

// The members' profiles with their role in the company.
QJsonArray membersWithProfiles(const DevStores &stores, const QString &companyId) {
    QJsonArray members;
    for (const OrganizationStore::Member &member : stores.organizations.membersOf(companyId)) {
        if (auto profile = stores.sessions.userById(member.userId)) {
            profile->insert(QStringLiteral("role"), member.role);
            members.append(*profile);
        }
    }
    return members;
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg"), Access::signedIn,
               [&stores](const DevRequest &request) {
                   return DevResponse::ok(stores.organizations.companiesOf(request.userId));
               });
    router.add("GET", QStringLiteral("/user-service/employeeI/findByCompanyId/"), Access::signedIn,
               [&stores](const DevRequest &request) {
                   const QString companyId = request.pathTail();
                   if (!DevCaller::of(request, stores).isMember(companyId)) {
                       return DevResponse::fail(QStringLiteral("您不是该机构的成员"));
                   }
                   return DevResponse::ok(membersWithProfiles(stores, companyId));
               });
}

}  // namespace OrganizationRoutes
