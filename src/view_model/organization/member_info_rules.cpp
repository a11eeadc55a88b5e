/*
 * Decides from a member record alone what the member page shows and allows; role codes "-1", "0"
 * and "1" are compared as strings, and nothing is fetched.
 */
#include "view_model/organization/member_info_rules.h"

#include "util/identity_mask.h"

namespace {

const QString superAdministrator = QStringLiteral("-1");
const QString administrator = QStringLiteral("0");
const QString ordinaryMember = QStringLiteral("1");

}  // namespace

// Checked in order: the super administrator's page has no bar, the user's own page offers leaving,
// a super administrator viewer gets both buttons, and otherwise only an administrator on an
// ordinary member's page may remove. An administrator viewing another administrator gets none.
MemberInfoRules::Bar MemberInfoRules::barFor(const Emp &member, const QString &signedInUserId) {
    if (member.role == superAdministrator) {
        return Bar::none;
    }
    // An empty signed-in id never counts as a match, so a member with an empty id is not taken as
    // the user.
    if (!signedInUserId.isEmpty() && member.id == signedInUserId) {
        return Bar::leave;
    }
    const QString viewerRole = member.viewerRole.value_or(QString());
    if (viewerRole == superAdministrator) {
        return Bar::removeAndRole;
    }
    if (member.role != ordinaryMember) {
        return Bar::none;
    }
    return viewerRole == administrator ? Bar::remove : Bar::none;
}

// Any role other than "1", an unknown code included, counts as one to revoke.
bool MemberInfoRules::roleButtonRevokes(const Emp &member) { return member.role != ordinaryMember; }

QString MemberInfoRules::roleButtonText(const Emp &member) {
    return roleButtonRevokes(member) ? QStringLiteral("取消管理员") : QStringLiteral("设置为管理员");
}

QString MemberInfoRules::roleAfterChange(const Emp &member) {
    return roleButtonRevokes(member) ? ordinaryMember : administrator;
}

QString MemberInfoRules::shownMobile(const Emp &member) {
    // Only "1" masks; any other value shows the number as it came.
    return member.isHideMobile == QStringLiteral("1") ? IdentityMask::mobile(member.mobile) : member.mobile;
}

QString MemberInfoRules::receivingText(const Emp &member) {
    return member.orderReceivingStatus == QStringLiteral("1") ? QStringLiteral("接单中") : QStringLiteral("停止接单");
}
