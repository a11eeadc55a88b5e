/*
 * Registers the session area's page factories with the router and builds each page from the
 * application's shared instances. Every factory ignores its route argument and returns a new page
 * on each call.
 */
#include "ui/pages/session/session_routes.h"

#include "net/service/user_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/session/login_page.h"
#include "ui/pages/session/register_page.h"
#include "ui/pages/session/splash_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/user_model.h"

#include <QCoreApplication>

void SessionRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("splash"), [](const QVariant &) { return splashPage(); });
    AppRouter::registerPage(QStringLiteral("login"), [](const QVariant &) { return loginPage(); });
    AppRouter::registerPage(QStringLiteral("register"), [](const QVariant &) { return registerPage(); });
}

// The splash page's end-of-process action exits the event loop with code 0; it runs when the user
// declines the agreement.
SplashPage *SessionRoutes::splashPage() {
    return new SplashPage(SplashPage::Dependencies{UserModel::instance(), CompanySelectModel::instance(),
                                                   [] { QCoreApplication::exit(0); }});
}

// The company model goes to the login page so that it can be preloaded after a successful sign-in.
LoginPage *SessionRoutes::loginPage() {
    return new LoginPage(
        LoginPage::Dependencies{UserModel::instance(), &UserService::instance(), CompanySelectModel::instance()});
}

RegisterPage *SessionRoutes::registerPage() {
    return new RegisterPage(RegisterPage::Dependencies{UserModel::instance(), &UserService::instance()});
}
