#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class ApplicationWorkflow;
class DevRouter;
class DevStores;

// "/user-service": codes, login, fast login, registration, the signed-in user's profile and
// certification.
namespace SessionRoutes {
// `sessionsEnded` hears of the tokens that a new sign-in made stop working; `applications` files the
// application to join that a registration may name.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> applications,
             std::function<void(const QStringList &)> sessionsEnded);
}
