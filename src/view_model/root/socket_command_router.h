#pragma once

#include "net/socket/socket_cmd.h"

#include <functional>

// What the frame does for each realtime notice: a decided application to join reloads the
// organizations and tells the address book; a membership that ended (the user left or was removed,
// or a member left an organization he administers) does the same through its own signal; a new
// application to an organization the user administers tells the address book; a forced logout
// shows the account-security alert and nothing else; every other notice, those included, has the
// unread count read again.
class SocketCommandRouter {
public:
    struct Actions {
        std::function<void()> reloadOrganizations;
        std::function<void()> refreshUnreadCount;
        std::function<void()> forceOffline;
        std::function<void()> membershipDecided;
        std::function<void()> applicationFiled;
        std::function<void()> membershipEnded;
    };

    explicit SocketCommandRouter(Actions actions) : actions_(std::move(actions)) {}

    void route(SocketCmd command) const;

private:
    static void run(const std::function<void()> &action);

    Actions actions_;
};
