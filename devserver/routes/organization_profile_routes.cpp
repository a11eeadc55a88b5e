/*
 * Reads and edits an organization's stored record. Both edits go through refusedChange, which
 * checks that the caller administers the organization, loads the record, applies a change function
 * and saves the result. edit turns optional fields into an Edit, so only the keys that were sent
 * are overwritten, and it rebuilds the area names from AreaTreeData. Reading uses companyOf for
 * the caller, and an empty result answers notPermitted.
 */
#include "routes/organization_profile_routes.h"

#include "application_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "routes/area_tree_data.h"
#include "storage/dev_stores.h"

#include <optional>

namespace OrganizationProfileRoutes {

namespace {

// The limits are in characters as lengthOf counts them.
constexpr qsizetype nickNameLimit = 20;
constexpr qsizetype descriptionLimit = 200;
// The accepted "isHideMobile" values.
const QStringList hideCodes{QStringLiteral("1"), QStringLiteral("0")};

// The changes of an edit; what was not sent stays as it is.
struct Edit {
    QString companyId;
    std::optional<QString> nickName;
    std::optional<QString> description;
    // nullopt leaves the areas unchanged; an empty list clears them.
    std::optional<QStringList> areaIds;
};

// Characters as a person counts them: a character outside the basic plane counts once.
qsizetype lengthOf(const QString &text) { return text.toUcs4().size(); }

std::optional<QString> limitedText(JsonBody &body, const QString &key, qsizetype limit, const QString &tooLong) {
    const std::optional<QString> text = body.nullableText(key);
    // A null or absent text passes and leaves the field unchanged.
    if (text && lengthOf(*text) > limit) {
        body.refuse(key, tooLong);
    }
    return text;
}

// Area codes joined with ","; each must name an area of the tree. An empty text clears the areas.
std::optional<QStringList> areaIdsOf(JsonBody &body) {
    const std::optional<QString> joined = body.nullableText(QStringLiteral("serviceAreas"));
    // The names are rebuilt from the tree, whatever was sent with them.
    body.nullableText(QStringLiteral("serviceAreasName"));
    if (!joined) {
        return std::nullopt;
    }
    // "" gives an empty list, which clears the areas; "a,b" gives ["a","b"]. Duplicates are kept.
    const QStringList ids = joined->isEmpty() ? QStringList() : joined->split(QLatin1Char(','));
    for (const QString &id : ids) {
        // Each id without a name in the tree adds a refusal on "serviceAreas".
        if (AreaTreeData::instance().nameOf(id).isEmpty()) {
            body.refuse(QStringLiteral("serviceAreas"), QStringLiteral("服务区域不存在"));
        }
    }
    return ids;
}

QJsonObject edited(QJsonObject company, const Edit &edit) {
    if (edit.nickName) {
        company.insert(QStringLiteral("nickName"), *edit.nickName);
    }
    if (edit.description) {
        company.insert(QStringLiteral("companyDescription"), *edit.description);
    }
    if (edit.areaIds) {
        // The names follow the ids in order, so the two comma-joined fields line up by position.
        QStringList names;
        for (const QString &id : *edit.areaIds) {
            names.append(AreaTreeData::instance().nameOf(id));
        }
        company.insert(QStringLiteral("serviceAreas"), edit.areaIds->join(QLatin1Char(',')));
        company.insert(QStringLiteral("serviceAreasName"), names.join(QLatin1Char(',')));
    }
    return company;
}

// Changes the stored record of an organization the caller administers; the refusal when he may not or
// it could not be written.
std::optional<DevResponse> refusedChange(const DevRequest &request, DevStores &stores, const QString &companyId,
                                         const std::function<QJsonObject(QJsonObject)> &changed) {
    // Permission is checked before the record is read.
    if (!DevCaller::of(request, stores).isAdministrator(companyId)) {
        return ApplicationWorkflow::notPermitted();
    }
    const std::optional<QJsonObject> company = stores.organizations.company(companyId);
    // A missing record and a failed write give the same storageFailed answer; `changed` runs only
    // when the record exists.
    if (!company || !stores.organizations.saveCompany(changed(*company))) {
        return ApplicationWorkflow::storageFailed();
    }
    // nullopt means the change was saved.
    return std::nullopt;
}

// {"id", "nickName"?, "serviceAreas"?, "serviceAreasName"?, "companyDescription"?}
DevResponse edit(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    Edit edit;
    edit.companyId = body.text(QStringLiteral("id"));
    edit.nickName = limitedText(body, QStringLiteral("nickName"), nickNameLimit,
                                QStringLiteral("机构简称不能超过%1个字").arg(nickNameLimit));
    edit.description = limitedText(body, QStringLiteral("companyDescription"), descriptionLimit,
                                   QStringLiteral("机构简介不能超过%1个字").arg(descriptionLimit));
    edit.areaIds = areaIdsOf(body);
    if (!body.isValid()) {
        return body.badRequest();
    }
    // Capturing `edit` by reference is valid because refusedChange calls the lambda before it
    // returns.
    const auto refused =
        refusedChange(request, stores, edit.companyId, [&edit](QJsonObject company) { return edited(company, edit); });
    if (refused) {
        return *refused;
    }
    // The answer is read again through companyOf; it is an empty object if the caller no longer
    // sees the organization.
    return DevResponse::ok(stores.organizations.companyOf(request.userId, edit.companyId).value_or(QJsonObject()));
}

// Query {"isHideMobile": "1" or "0", "companyId"}.
DevResponse hideMobiles(const DevRequest &request, DevStores &stores) {
    JsonBody query(request.queryObject());
    const QString companyId = query.text(QStringLiteral("companyId"));
    const QString hide = query.text(QStringLiteral("isHideMobile"));
    if (!hideCodes.contains(hide)) {
        query.refuse(QStringLiteral("isHideMobile"));
    }
    if (!query.isValid()) {
        return query.badRequest();
    }
    const auto refused = refusedChange(request, stores, companyId, [&hide](QJsonObject company) {
        // Stored as the text code "1" or "0", not as a boolean.
        company.insert(QStringLiteral("isHideMobile"), hide);
        return company;
    });
    return refused.value_or(DevResponse::ok());
}

DevResponse profile(const DevRequest &request, const DevStores &stores) {
    JsonBody query(request.queryObject());
    const QString companyId = query.text(QStringLiteral("companyId"));
    if (!query.isValid()) {
        return query.badRequest();
    }
    const std::optional<QJsonObject> company = stores.organizations.companyOf(request.userId, companyId);
    // A record the caller may not see, and one that is not found, both answer notPermitted.
    return company ? DevResponse::ok(*company) : ApplicationWorkflow::notPermitted();
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/user-service/todoCompany/searchCreateCompanyInfoById"), Access::signedIn,
               [&stores](const DevRequest &request) { return profile(request, stores); });
    router.add("POST", QStringLiteral("/user-service/companyI/companyEditApp"), Access::signedIn,
               [&stores](const DevRequest &request) { return edit(request, stores); });
    router.add("POST", QStringLiteral("/user-service/companyI/updateIsHideMobile"), Access::signedIn,
               [&stores](const DevRequest &request) { return hideMobiles(request, stores); });
}

}  // namespace OrganizationProfileRoutes
