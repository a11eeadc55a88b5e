#pragma once

class DevRouter;
class DevDatabase;

// "/user-service": the signed-in user's profile and certification.
#include <QStringList>

#include <functional>

namespace UserRoutes {
// `sessionsEnded` hears of the tokens that a new sign-in made stop working.
void install(DevRouter &router, DevDatabase &database, std::function<void(const QStringList &)> sessionsEnded);
}
