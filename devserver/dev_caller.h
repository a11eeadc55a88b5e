#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class DevStores;
struct DevRequest;

// The signed-in user of a request: the name the backend knows and the organizations the user
// belongs to, with the role there. Roles come from the memberships, never from the request.
class DevCaller {
public:
    static DevCaller of(const DevRequest &request, const DevStores &stores);

    QString userId() const { return userId_; }
    QString userName() const { return userName_; }
    QStringList companyIds() const { return roles_.keys(); }
    bool isMember(const QString &companyId) const { return roles_.contains(companyId); }
    // The caller's role in the organization; empty when he is no member.
    QString role(const QString &companyId) const { return roles_.value(companyId); }
    // "-1" super administrator and "0" administrator see and hand on every case of the organization.
    bool isAdministrator(const QString &companyId) const { return isAdministratorRole(role(companyId)); }
    static bool isAdministratorRole(const QString &role);
    // Whose work (cases in mediation, submitted updates) the caller's lists of the organization hold:
    // his own as staff; everybody's, an empty id, as an administrator.
    QString ownWorkOnly(const QString &companyId) const;
    // Whether the lists show him work of the organization done by `workerId`.
    bool seesWorkOf(const QString &companyId, const QString &workerId) const;

private:
    QString userId_;
    QString userName_;
    QHash<QString, QString> roles_;
};
