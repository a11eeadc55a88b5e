/*
 * Calls each area's registerRoutes in turn, session and root first and then the feature areas, so
 * that every area adds its page builders to the router before anything navigates by name.
 */
#include "ui/pages/page_routes.h"

#include "ui/pages/address_book/address_book_routes.h"
#include "ui/pages/bank_card/bank_card_routes.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/file/file_routes.h"
#include "ui/pages/news/news_routes.h"
#include "ui/pages/organization/organization_routes.h"
#include "ui/pages/profile/profile_routes.h"
#include "ui/pages/root/root_routes.h"
#include "ui/pages/session/session_routes.h"
#include "ui/pages/settings/settings_routes.h"

void registerPageRoutes() {
    SessionRoutes::registerRoutes();
    RootRoutes::registerRoutes();
    CaseRoutes::registerRoutes();
    AddressBookRoutes::registerRoutes();
    FileRoutes::registerRoutes();
    OrganizationRoutes::registerRoutes();
    ProfileRoutes::registerRoutes();
    BankCardRoutes::registerRoutes();
    SettingsRoutes::registerRoutes();
    NewsRoutes::registerRoutes();
}
