#include "routes/organization_routes.h"

#include "dev_router.h"
#include "storage/organization_store.h"
#include "storage/session_store.h"

#include <QJsonArray>

namespace OrganizationRoutes {

namespace {

// The members' profiles with their role in the company.
QJsonArray membersWithProfiles(const OrganizationStore &organizations, const SessionStore &sessions,
                               const QString &companyId) {
    QJsonArray members;
    for (const OrganizationStore::Member &member : organizations.membersOf(companyId)) {
        if (auto profile = sessions.userById(member.userId)) {
            profile->insert(QStringLiteral("role"), member.role);
            members.append(*profile);
        }
    }
    return members;
}

}  // namespace

void install(DevRouter &router, OrganizationStore &organizations, SessionStore &sessions) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg"), Access::signedIn,
               [&organizations](const DevRequest &request) {
                   return DevResponse::ok(organizations.companiesOf(request.userId));
               });
    router.add("GET", QStringLiteral("/user-service/employeeI/findByCompanyId/"), Access::signedIn,
               [&organizations, &sessions](const DevRequest &request) {
                   const QString companyId = request.path.section(QLatin1Char('/'), -1);
                   if (!organizations.isMember(companyId, request.userId)) {
                       return DevResponse::fail(QStringLiteral("您不是该机构的成员"));
                   }
                   return DevResponse::ok(membersWithProfiles(organizations, sessions, companyId));
               });
}

}  // namespace OrganizationRoutes
