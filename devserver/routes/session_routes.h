#pragma once

#include <QStringList>

#include <functional>

class DevRouter;
class SessionStore;

// "/user-service": codes, login, fast login, the signed-in user's profile and certification.
namespace SessionRoutes {
// `sessionsEnded` hears of the tokens that a new sign-in made stop working.
void install(DevRouter &router, SessionStore &sessions, std::function<void(const QStringList &)> sessionsEnded);
}
