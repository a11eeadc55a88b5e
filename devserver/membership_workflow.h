#pragma once

#include "dev_response.h"
#include "notice_sender.h"

#include <QString>

class DevCaller;
class DevStores;

// What changes a membership: leaving an organization, removing a member and granting or revoking the
// administrator role. Roles come from the memberships; a membership of an organization the caller does
// not belong to answers as unknown. A membership that ends goes in one transaction with its notices
// "1020303", pushed once it is kept to the member and to the administrators who remain.
class MembershipWorkflow {
public:
    MembershipWorkflow(DevStores &stores, NoticeSender &notices);

    static DevResponse membershipNotFound();

    // The caller's own membership: he leaves, unless he is the super administrator. Another's: the
    // super administrator removes administrators and members, an administrator removes members.
    DevResponse leaveOrRemove(const DevCaller &caller, const QString &ecId);
    // By the super administrator only: granting makes a member ("1") an administrator ("0"), revoking
    // does the reverse; the super administrator's own membership never changes.
    DevResponse setAdministrator(const DevCaller &caller, const QString &ecId, bool grant);

private:
    static bool mayRemove(const QString &callerRole, const QString &memberRole);
    QList<NoticeSender::Notice> noticesOfEnd(const QString &ecId, bool removed, const QString &callerId) const;

    DevStores &stores_;
    NoticeSender &notices_;
};
