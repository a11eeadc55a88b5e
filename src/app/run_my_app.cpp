#include "app/run_my_app.h"

#include "config/build_config.h"
#include "manager/storage_manager.h"
#include "ui/navigation/root_window.h"

QCoro::Task<> runMyApp() {
    buildConfig().flavor = Flavor::production;
    co_await StorageManager::init();
    auto *window = new RootWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
