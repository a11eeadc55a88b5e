#pragma once

#include "model/entity/address_book/emp.h"

#include <QString>

// What the member page shows of a member and what it lets the signed-in user do there.
class MemberInfoRules {
public:
    // The buttons of the page's bottom bar.
    enum class Bar {
        none,
        leave,          // "退出": the signed-in user's own membership
        removeAndRole,  // "移除" and the role button: the super administrator on another's page
        remove,         // "移除": an administrator on an ordinary member's page
    };

    // Decided from the member's role, whether he is the signed-in user (by id), and the signed-in user's
    // own role in the organization (the member's `viewerRole`). Nobody acts on the super administrator.
    static Bar barFor(const Emp &member, const QString &signedInUserId);
    // "设置为管理员" for an ordinary member, else "取消管理员".
    static QString roleButtonText(const Emp &member);
    // Whether the role button takes the administrator role away.
    static bool roleButtonRevokes(const Emp &member);
    // The role the member holds after the role button's change.
    static QString roleAfterChange(const Emp &member);
    // The mobile number, masked when the member's number is hidden (a number the server already
    // masked stays as it came).
    static QString shownMobile(const Emp &member);
    // "接单中" or "停止接单".
    static QString receivingText(const Emp &member);
};
