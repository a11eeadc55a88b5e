/*
 * Registers the account cancellation route. Its factory ignores the argument and wraps a new page,
 * built on the shared user service, in a titled page.
 */
#include "ui/pages/settings/settings_routes.h"

#include "net/service/user_service.h"
#include "ui/components/titled_page.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/settings/account_cancellation_page.h"

void SettingsRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("accountCancellation"), [](const QVariant &) -> QWidget * {
        return new TitledPage(QStringLiteral("账户注销"), new AccountCancellationPage(UserService::instance()));
    });
}
