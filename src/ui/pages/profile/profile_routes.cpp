/*
 * Wires the profile area into the application: registers the "personInfo" route, builds the mine
 * page from the tab dependencies and the service singletons, and lays the qualification prompt
 * over a given area.
 */
#include "ui/pages/profile/profile_routes.h"

#include "net/service/address_service.h"
#include "net/service/app_version_service.h"
#include "net/service/bank_card_service.h"
#include "net/service/expenditure_service.h"
#include "net/service/file_service.h"
#include "net/service/user_service.h"
#include "ui/components/titled_page.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/profile/person_info_page.h"
#include "ui/pages/profile/receive_order_info_settings_notify.h"
#include "ui/pages/root/tab_dependencies.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/profile/receive_order_info_settings_model.h"
#include "view_model/session/user_model.h"

// Binds the service instances in the member order of MinePage::Services, whose reference members
// each need an object at construction.
MinePage::Services ProfileRoutes::services() {
    return MinePage::Services{ExpenditureService::instance(), UserService::instance(),
                              FileService::instance(),        BankCardService::instance(),
                              AddressService::instance(),     AppVersionService::instance()};
}

void ProfileRoutes::registerRoutes() {
    // Each opening of the route makes a fresh InfoModel, which PersonInfoPage disposes when it is
    // destroyed; the route's argument is ignored.
    AppRouter::registerPage(QStringLiteral("personInfo"), [](const QVariant &) -> QWidget * {
        auto model =
            std::make_shared<InfoModel>(UserService::instance(), FileService::instance(), UserModel::instance());
        return new TitledPage(QStringLiteral("个人信息"),
                              new PersonInfoPage(model, CompanySelectModel::instance(), UserModel::instance()));
    });
}

QWidget *ProfileRoutes::minePage(const TabDependencies &dependencies) {
    return new MinePage(dependencies.userModel, dependencies.companies, dependencies.tabModel, services());
}

void ProfileRoutes::layQualificationPromptOver(QWidget *caseArea, const TabDependencies &dependencies) {
    // The prompt gets a model of its own and is parented to caseArea, so nothing is returned and
    // it is deleted with that area.
    auto model = std::make_shared<ReceiveOrderInfoSettingsModel>(UserService::instance(), dependencies.companies);
    new ReceiveOrderInfoSettingsNotify(model, dependencies.companies, dependencies.userModel, dependencies.tabModel,
                                       caseArea);
}
