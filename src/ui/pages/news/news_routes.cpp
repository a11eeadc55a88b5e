/*
 * Registers the "newsList" route. Its builder makes a NewsListPage on the shared
 * InformationService from the route argument, and acceptsArgument is given as the route's argument
 * check.
 */
#include "ui/pages/news/news_routes.h"

#include "net/service/information_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/news/news_list_page.h"

void NewsRoutes::registerRoutes() {
    AppRouter::registerPage(
        QStringLiteral("newsList"),
        [](const QVariant &argument) -> QWidget * {
            return NewsListPage::fromArgument(argument, InformationService::instance());
        },
        NewsListPage::acceptsArgument);
}
