/*
 * Shoots the home page in four states: wide, narrow, with a company model that has no
 * organizations, and with the update dialog. Each shot builds a fresh window and page, waits 1.5 s
 * and saves. For the dialog, a version is published on the devserver and the check delay is set to
 * zero, and both are undone after the shot.
 */
#include "home_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/information_service.h"
#include "net/service/message_service.h"
#include "net/service/system_service.h"
#include "shot_support.h"
#include "ui/pages/home/home_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/tab_model.h"

using namespace ShotSupport;

namespace {

// Bundles the service singletons in the order HomeModel::Services takes them.
HomeModel::Services services() {
    return {MessageService::instance(), CaseService::instance(), SystemService::instance(),
            AppVersionService::instance(), InformationService::instance()};
}

void shootHome(const QString &name, std::shared_ptr<CompanySelectModel> companies, QSize size) {
    AppWindow app(size);
    // The tab model lives on the stack for the whole shot, because the page is given a pointer to
    // it.
    TabModel tabModel;
    // With no transition, the page is in place before the wait starts.
    app.stack->push(new HomePage(std::move(companies), &tabModel, services()), PageStack::Transition::none);
    wait(1500);
    save(&app.window, name);
}

std::shared_ptr<CompanySelectModel> noOrganization() {
    // The loader returns an empty list, giving a model with no companies.
    return std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
}

}  // namespace

void HomeShots::shootAll() {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    CompanySelectModel::instance()->preLoad();
    wait(500);
    shootHome(QStringLiteral("home_page"), CompanySelectModel::instance(), QSize(1200, 900));
    shootHome(QStringLiteral("home_page_narrow"), CompanySelectModel::instance(), QSize(800, 700));
    shootHome(QStringLiteral("home_page_no_organization"), noOrganization(), QSize(1200, 900));
    // The devserver announces a version only once one is published; the dialog is withdrawn after.
    const int versionCheckDelayMs = HomePage::versionCheckDelayMs;
    HomePage::versionCheckDelayMs = 0;
    devPost(QStringLiteral("/dev/versions"),
            QJsonObject{{QStringLiteral("optSystem"), AppVersionService::optSystem()},
                        {QStringLiteral("versionCode"), 99},
                        {QStringLiteral("version"), QStringLiteral("1.1.0")},
                        {QStringLiteral("content"),
                         QStringLiteral("1. 案件列表加载更快\n2. 还款记录支持按月份筛选\n3. 修复若干已知问题")}});
    shootHome(QStringLiteral("home_page_update_dialog"), CompanySelectModel::instance(), QSize(1200, 900));
    // Removed before the delay is restored, so the published version does not outlive this shot.
    devCall("DELETE", QStringLiteral("/dev/versions"));
    HomePage::versionCheckDelayMs = versionCheckDelayMs;
}
