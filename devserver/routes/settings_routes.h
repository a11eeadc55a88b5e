#pragma once

#include <QStringList>

#include <functional>

class DevRouter;
class DevStores;

// The account's settings and security ("/user-service"): the push flag, the login devices, the
// change of the mobile number and closing the account.
namespace SettingsRoutes {
// `sessionsEnded` hears of the tokens of other sessions that an operation ended.
void install(DevRouter &router, DevStores &stores, std::function<void(const QStringList &)> sessionsEnded);
}  // namespace SettingsRoutes
