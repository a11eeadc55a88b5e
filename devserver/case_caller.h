#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class OrganizationStore;
class SessionStore;

// The signed-in user of a case request: the name the backend knows and the organizations the user
// belongs to, with the role there. Roles come from the memberships, never from the request.
class CaseCaller {
public:
    static CaseCaller of(const QString &userId, const OrganizationStore &organizations, const SessionStore &sessions);

    QString userId() const { return userId_; }
    QString userName() const { return userName_; }
    QStringList companyIds() const { return roles_.keys(); }
    bool isMember(const QString &companyId) const { return roles_.contains(companyId); }
    // "-1" super administrator and "0" administrator see and hand on every case of the organization.
    bool isAdministrator(const QString &companyId) const;
    QString companyName(const QString &companyId) const { return names_.value(companyId); }

private:
    QString userId_;
    QString userName_;
    QHash<QString, QString> roles_;
    QHash<QString, QString> names_;
};
