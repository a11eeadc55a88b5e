#include "home_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/message_service.h"
#include "net/service/system_service.h"
#include "shot_support.h"
#include "ui/pages/home/home_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/tab_model.h"

using namespace ShotSupport;

namespace {

HomeModel::Services services() {
    return {MessageService::instance(), CaseService::instance(), SystemService::instance(),
            AppVersionService::instance()};
}

void shootHome(const QString &name, std::shared_ptr<CompanySelectModel> companies, QSize size) {
    AppWindow app(size);
    TabModel tabModel;
    app.stack->push(new HomePage(std::move(companies), &tabModel, services()), PageStack::Transition::none);
    wait(1500);
    save(&app.window, name);
}

std::shared_ptr<CompanySelectModel> noOrganization() {
    return std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
}

}  // namespace

void HomeShots::shootAll() {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    CompanySelectModel::instance()->preLoad();
    wait(500);
    const int versionCheckDelayMs = HomePage::versionCheckDelayMs;
    HomePage::versionCheckDelayMs = 60 * 60 * 1000;  // the page alone, without the update dialog over it
    shootHome(QStringLiteral("home_page"), CompanySelectModel::instance(), QSize(1200, 900));
    shootHome(QStringLiteral("home_page_narrow"), CompanySelectModel::instance(), QSize(800, 700));
    shootHome(QStringLiteral("home_page_no_organization"), noOrganization(), QSize(1200, 900));
    HomePage::versionCheckDelayMs = 0;  // the demo server offers a newer version
    shootHome(QStringLiteral("home_page_update_dialog"), CompanySelectModel::instance(), QSize(1200, 900));
    HomePage::versionCheckDelayMs = versionCheckDelayMs;
}
