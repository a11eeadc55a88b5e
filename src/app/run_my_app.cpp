#include "app/run_my_app.h"

#include "config/build_config.h"
#include "manager/storage_manager.h"
#include "ui/navigation/root_window.h"
#include "ui/pages/page_routes.h"
#include "util/device.h"
#include "util/screen_util.h"

QCoro::Task<> runMyApp() {
    buildConfig().flavor = Flavor::production;
    co_await StorageManager::init();
    registerPageRoutes();
    auto *window = new RootWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The system's text scale never enlarges our text: the scale is fixed at 1.0.
    ScreenUtil::init(ScreenUtil::designSizeFor(Device::isDesktop()), window->size(), 1.0);
    window->show();
}
