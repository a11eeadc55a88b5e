/*
 * Turns each socket command into calls on the optional actions.
 */
#include "view_model/root/socket_command_router.h"

void SocketCommandRouter::route(SocketCmd command) const {
    switch (command) {
    case SocketCmd::offline:
        // The return skips the unread-count refresh that every other command, unknown included,
        // reaches after the switch.
        run(actions_.forceOffline);
        return;
    case SocketCmd::joinOrgan:
        // Organizations are reloaded before the membership signal fires.
        run(actions_.reloadOrganizations);
        run(actions_.membershipDecided);
        break;
    case SocketCmd::exitCompany:
        run(actions_.reloadOrganizations);
        run(actions_.membershipEnded);
        break;
    case SocketCmd::joinApply:
        run(actions_.applicationFiled);
        break;
    case SocketCmd::unknown:
        break;
    }
    run(actions_.refreshUnreadCount);
}

void SocketCommandRouter::run(const std::function<void()> &action) {
    // Any action left empty is skipped.
    if (action) {
        action();
    }
}
