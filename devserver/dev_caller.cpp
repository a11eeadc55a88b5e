/*
 * Builds a per-request view of the caller from the stores: the user id, the profile name and a map
 * from organization id to role. The administrator and visibility checks are answered from that
 * map.
 */
#include "dev_caller.h"

#include "dev_request.h"
#include "storage/dev_stores.h"

#include <QJsonArray>
#include <QJsonObject>

DevCaller DevCaller::of(const DevRequest &request, const DevStores &stores) {
    DevCaller caller;
    caller.userId_ = request.userId;
    // An unknown user leaves the name empty.
    if (const auto user = stores.sessions.userById(request.userId)) {
        caller.userName_ = user->value(QStringLiteral("employeeName")).toString();
    }
    for (const QJsonValue &value : stores.organizations.companiesOf(request.userId)) {
        const QJsonObject company = value.toObject();
        // If an organization id appears twice, QHash::insert keeps the last role.
        caller.roles_.insert(company.value(QStringLiteral("id")).toString(),
                             company.value(QStringLiteral("role")).toString());
    }
    return caller;
}

bool DevCaller::isAdministratorRole(const QString &role) {
    return role == QLatin1String("-1") || role == QLatin1String("0");
}

QString DevCaller::ownWorkOnly(const QString &companyId) const {
    // A non-member also gets his own id, since only an administrator role yields the empty,
    // unfiltered id.
    return isAdministrator(companyId) ? QString() : userId_;
}

bool DevCaller::seesWorkOf(const QString &companyId, const QString &workerId) const {
    // Non-members see nothing, administrators see any worker, and everyone else sees only their
    // own work.
    return isMember(companyId) && (isAdministrator(companyId) || workerId == userId_);
}
