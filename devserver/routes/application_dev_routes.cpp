/*
 * Installs two open dev routes. One decides an application to join through the shared
 * ApplicationWorkflow, as staff would. The other lists the applications of the user registered
 * under a mobile number, each with its company id.
 */
#include "routes/application_dev_routes.h"

#include "application_workflow.h"
#include "dev_router.h"
#include "json_body.h"
#include "routes/application_json.h"
#include "storage/dev_stores.h"

#include <QJsonArray>

namespace ApplicationDevRoutes {

void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> workflow) {
    // Open access needs no sign-in. The lambda holds its own shared_ptr copy, so the workflow
    // lives as long as the route.
    router.add("POST", QStringLiteral("/dev/applications/decide"), DevRouter::Access::open,
               [workflow](const DevRequest &request) {
                   JsonBody body = JsonBody::of(request);
                   const QString applicationId = body.text(QStringLiteral("applicationId"));
                   const bool approve = body.boolean(QStringLiteral("approve"));
                   const QString remark = body.optionalText(QStringLiteral("remark"));
                   // All fields are read first so every problem is collected, then validity
                   // decides between the workflow and a bad request.
                   return body.isValid() ? workflow->decideAsStaff(applicationId, approve, remark) : body.badRequest();
               });
    router.add("GET", QStringLiteral("/dev/applications"), DevRouter::Access::open,
               [&stores](const DevRequest &request) {
                   // The mobile comes from the query; an unregistered number answers a failure
                   // instead of an empty list.
                   const auto user = stores.sessions.userByMobile(request.param(QStringLiteral("mobile")));
                   if (!user) {
                       return DevResponse::fail(QStringLiteral("该手机号未注册"));
                   }
                   QJsonArray applications;
                   for (const ApplicationStore::Join &join :
                        stores.applications.ofUser(user->value(QStringLiteral("id")).toString())) {
                       QJsonObject entry = ApplicationJson::historyEntryOf(join, stores);
                       // historyEntryOf gives the entry fields, and companyId is added on top.
                       entry.insert(QStringLiteral("companyId"), join.companyId);
                       applications.append(entry);
                   }
                   return DevResponse::ok(applications);
               });
}

}  // namespace ApplicationDevRoutes
