/*
 * Registers the root route "/" with the router and builds the signed-in frame from the
 * application's singleton models and services. The route ignores its argument, and each call makes
 * a new frame.
 */
#include "ui/pages/root/root_routes.h"

#include "net/service/message_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/root/tab_page.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/user_model.h"

void RootRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("/"), [](const QVariant &) { return tabPage(); });
}

TabPage *RootRoutes::tabPage() {
    // tabModel and addressBookNotices stay null here; the frame fills them in before it builds its
    // areas.
    return new TabPage(TabPage::Dependencies{UserModel::instance(), CompanySelectModel::instance(),
                                             JPushModel::instance(), &MessageService::instance()});
}
