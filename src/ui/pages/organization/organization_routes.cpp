/*
 * Registers the route organization, which builds a fresh OrganSearchPage from the shared services
 * and the login state read at the moment the route opens.
 */
#include "ui/pages/organization/organization_routes.h"

#include "net/service/address_service.h"
#include "net/service/open_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/organization/organ_search_page.h"
#include "view_model/session/user_model.h"

void OrganizationRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("organization"), [](const QVariant &) {
        return new OrganSearchPage(AddressService::instance(), OpenService::instance(),
                                   UserModel::instance()->isLogin());
    });
}
