/*
 * Registers the "bigImagePreview" route, whose factory builds a BigImagePage from the route's
 * argument map.
 */
#include "ui/pages/file/file_routes.h"

#include "ui/navigation/app_router.h"
#include "ui/pages/file/big_image_page.h"

void FileRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("bigImagePreview"),
                            [](const QVariant &argument) -> QWidget * { return BigImagePage::fromArgument(argument); });
}
