/*
 * Organization lookups: the caller's own organizations, an organization's members with their
 * profiles (members only), and a paged search by name or id. The signed-in search returns full
 * records; the open one keeps only the identifying keys.
 */
#include "routes/organization_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "paged_search.h"
#include "storage/dev_stores.h"

#include <QJsonArray>

namespace OrganizationRoutes {

namespace {

// The members' profiles with their role in the company.
QJsonArray membersWithProfiles(const DevStores &stores, const QString &companyId) {
    QJsonArray members;
    for (const OrganizationStore::Member &member : stores.organizations.membersOf(companyId)) {
        // A member whose profile userById does not return is skipped, so the list can be shorter
        // than membersOf.
        if (auto profile = stores.sessions.userById(member.userId)) {
            // The role is added to the local profile value taken from the optional, not to the
            // stored profile.
            profile->insert(QStringLiteral("role"), member.role);
            members.append(*profile);
        }
    }
    return members;
}

// Without a sign-in an organization shows only what identifies it.
QJsonObject publicKeysOf(const QJsonObject &company) {
    QJsonObject shown;
    // A key missing from the record gives an undefined value, and inserting that leaves the key
    // absent in `shown`.
    for (const QString &key : {QStringLiteral("id"), QStringLiteral("companyName"), QStringLiteral("businessType")}) {
        shown.insert(key, company.value(key));
    }
    return shown;
}

// {"pageNumber", "pageSize", "searchExample": {"appName", "companyCondition"}}: organizations whose
// name contains the condition or whose id it is.
DevResponse search(const DevRequest &request, const DevStores &stores, bool signedIn) {
    PagedSearch paged = PagedSearch::of(request);
    // "appName" is read only so that JsonBody checks it; it does not filter the search.
    paged.search.optionalText(QStringLiteral("appName"));
    const QString condition = paged.search.optionalText(QStringLiteral("companyCondition"));
    if (!paged.search.isValid()) {
        return paged.search.badRequest();
    }
    QJsonArray content = stores.organizations.search(condition, paged.paging);
    if (!signedIn) {
        // Assigning through QJsonValueRef replaces each element of `content` in place.
        for (QJsonValueRef company : content) {
            company = publicKeysOf(company.toObject());
        }
    }
    // The count depends only on the condition, so signed-in and open searches report the same
    // total.
    return DevResponse::ok(Paging::page(content, stores.organizations.searchCount(condition)));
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
                   // A caller who is not a member gets a failure envelope, and no member list is
                   // read.
                   if (!DevCaller::of(request, stores).isMember(companyId)) {
                       return DevResponse::fail(QStringLiteral("您不是该机构的成员"));
                   }
                   return DevResponse::ok(membersWithProfiles(stores, companyId));
               });
    router.add("POST", QStringLiteral("/user-service/companyI/searchInfoPageByCondition"), Access::signedIn,
               [&stores](const DevRequest &request) { return search(request, stores, true); });
    router.add("POST", QStringLiteral("/open-api/companyInfo/searchInfoPageByConditionWithOutLogin"), Access::open,
               [&stores](const DevRequest &request) { return search(request, stores, false); });
}

}  // namespace OrganizationRoutes
