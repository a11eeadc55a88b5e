#pragma once

#include "net/socket/socket_cmd.h"

#include <functional>

// What the frame does for each realtime notice: an approved application to join reloads the
// organizations; a forced logout shows the account-security alert and nothing else; every
// other notice, that one included, has the unread count read again.
class SocketCommandRouter {
public:
    struct Actions {
        std::function<void()> reloadOrganizations;
        std::function<void()> refreshUnreadCount;
        std::function<void()> forceOffline;
    };

    explicit SocketCommandRouter(Actions actions) : actions_(std::move(actions)) {}

    void route(SocketCmd command) const;

private:
    static void run(const std::function<void()> &action);

    Actions actions_;
};
