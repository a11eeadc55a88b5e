/*
 * Ends and changes memberships of organizations. leaveOrRemove looks up the membership by ecId and
 * answers as missing unless the caller belongs to its company. It then tells leaving from removal
 * by comparing user ids, checks roles, and builds the notices. Removal and the stored notices go
 * through one transaction, and pushes happen only after it succeeds. setAdministrator moves a role
 * between member and administrator, and only the company's super administrator may do it.
 */
#include "membership_workflow.h"

#include "application_workflow.h"
#include "dev_caller.h"
#include "membership_notice.h"
#include "storage/dev_database.h"
#include "storage/dev_stores.h"

namespace {

// Role codes as the memberships store them; mayRemove and setAdministrator compare against these
// strings.
const QString superAdministrator = QStringLiteral("-1");
const QString administrator = QStringLiteral("0");
const QString member = QStringLiteral("1");

}  // namespace

MembershipWorkflow::MembershipWorkflow(DevStores &stores, NoticeSender &notices) : stores_(stores), notices_(notices) {}

// 404 is also the answer for a membership in an organization the caller does not belong to, so
// both cases look alike.
DevResponse MembershipWorkflow::membershipNotFound() { return DevResponse::fail(QStringLiteral("该成员不存在"), 404); }

// A caller may remove only a strictly lower role. No caller role permits removing "-1", so a super
// administrator can never be removed by another member.
bool MembershipWorkflow::mayRemove(const QString &callerRole, const QString &memberRole) {
    if (callerRole == superAdministrator) {
        return memberRole == administrator || memberRole == member;
    }
    return callerRole == administrator && memberRole == member;
}

DevResponse MembershipWorkflow::leaveOrRemove(const DevCaller &caller, const QString &ecId) {
    const std::optional<OrganizationStore::Member> membership = stores_.organizations.membership(ecId);
    if (!membership || !caller.isMember(membership->companyId)) {
        return membershipNotFound();
    }
    const bool own = membership->userId == caller.userId();
    // Any other role may leave its own membership; only the super administrator is held back.
    if (own && membership->role == superAdministrator) {
        return DevResponse::fail(QStringLiteral("超级管理员不能退出机构"));
    }
    if (!own && !mayRemove(caller.role(membership->companyId), membership->role)) {
        return ApplicationWorkflow::notPermitted();
    }
    // noticesOfEnd dereferences the membership found by ecId, so it runs before removeMembership.
    // `!own` marks a removal rather than a leave.
    const QList<NoticeSender::Notice> notices = noticesOfEnd(ecId, !own, caller.userId());
    const bool stored = stores_.database().inTransaction(
        [&] { return stores_.organizations.removeMembership(ecId) && notices_.store(notices); });
    if (!stored) {
        return ApplicationWorkflow::storageFailed();
    }
    // Pushing after the transaction means no client hears of an ending that was not stored; the
    // count of reached connections is not used.
    notices_.push(notices);
    return DevResponse::ok();
}

// To the member whose membership ends, and to the organization's other administrators but the one
// who removed him (he knows).
QList<NoticeSender::Notice> MembershipWorkflow::noticesOfEnd(const QString &ecId, bool removed,
                                                             const QString &callerId) const {
    // Precondition: the membership exists, which leaveOrRemove checked before calling.
    const OrganizationStore::Member gone = *stores_.organizations.membership(ecId);
    const std::optional<QJsonObject> company = stores_.organizations.company(gone.companyId);
    // A missing company or profile leaves the name empty; the notices still go out.
    const QString companyName = company ? company->value(QStringLiteral("companyName")).toString() : QString();
    const std::optional<QJsonObject> profile = stores_.sessions.userById(gone.userId);
    const QString memberName = profile ? profile->value(QStringLiteral("employeeName")).toString() : QString();
    const QString time = ApplicationWorkflow::now();
    QList<NoticeSender::Notice> notices{{gone.userId, removed ? MembershipNotice::removed(companyName, time)
                                                              : MembershipNotice::left(companyName, time)}};
    for (const OrganizationStore::Member &other : stores_.organizations.membersOf(gone.companyId)) {
        // This skips the departing member, who got his own notice, and the caller. Example:
        // administrator A removes member M from a company whose other administrator is B; M and B
        // get notices, and A does not. When a member leaves, the caller is the gone member.
        if (other.userId != gone.userId && other.userId != callerId && DevCaller::isAdministratorRole(other.role)) {
            notices.append({other.userId, MembershipNotice::memberGone(memberName, companyName, removed, time)});
        }
    }
    return notices;
}

DevResponse MembershipWorkflow::setAdministrator(const DevCaller &caller, const QString &ecId, bool grant) {
    const std::optional<OrganizationStore::Member> membership = stores_.organizations.membership(ecId);
    if (!membership || !caller.isMember(membership->companyId)) {
        return membershipNotFound();
    }
    // Grant needs the current role to be member, revoke needs administrator. A "-1" membership
    // matches neither, so the super administrator's role never changes.
    const QString before = grant ? member : administrator;
    if (caller.role(membership->companyId) != superAdministrator || membership->role != before) {
        return ApplicationWorkflow::notPermitted();
    }
    const QString after = grant ? administrator : member;
    const bool stored = stores_.database().inTransaction([&] { return stores_.organizations.setRole(ecId, after); });
    return stored ? DevResponse::ok() : ApplicationWorkflow::storageFailed();
}
