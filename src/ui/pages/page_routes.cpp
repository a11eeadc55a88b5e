#include "ui/pages/page_routes.h"

#include "ui/pages/case/case_routes.h"
#include "ui/pages/file/file_routes.h"
#include "ui/pages/root/root_routes.h"
#include "ui/pages/session/session_routes.h"

void registerPageRoutes() {
    SessionRoutes::registerRoutes();
    RootRoutes::registerRoutes();
    CaseRoutes::registerRoutes();
    FileRoutes::registerRoutes();
}
