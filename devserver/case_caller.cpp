/*
 * Builds the caller of a case request from the session store's user record and the organization
 * store's memberships. It fills one table of roles and one of names, both keyed by company id, and
 * the queries read them.
 */
#include "case_caller.h"

#include "storage/organization_store.h"
#include "storage/session_store.h"

#include <QJsonArray>
#include <QJsonObject>

// A user the session store lacks keeps an empty name. A company listed twice keeps its last role
// and name.
CaseCaller CaseCaller::of(const QString &userId, const OrganizationStore &organizations, const SessionStore &sessions) {
    CaseCaller caller;
    caller.userId_ = userId;
    if (const auto user = sessions.userById(userId)) {
        caller.userName_ = user->value(QStringLiteral("employeeName")).toString();
    }
    for (const QJsonValue &value : organizations.companiesOf(userId)) {
        const QJsonObject company = value.toObject();
        const QString id = company.value(QStringLiteral("id")).toString();
        caller.roles_.insert(id, company.value(QStringLiteral("role")).toString());
        caller.names_.insert(id, company.value(QStringLiteral("companyName")).toString());
    }
    return caller;
}

bool CaseCaller::isAdministrator(const QString &companyId) const {
    // An organization the user is not a member of gives an empty role, so the answer is false.
    const QString role = roles_.value(companyId);
    return role == QLatin1String("-1") || role == QLatin1String("0");
}
