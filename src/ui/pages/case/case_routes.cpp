/*
 * Registers the external mediation detail page with the app router. The page is built from the
 * route argument, the selected-company model and the shared service instances gathered by
 * services(). acceptsArgument is passed along as the route's argument check.
 */
#include "ui/pages/case/case_routes.h"

#include "net/service/address_service.h"
#include "net/service/case_service.h"
#include "net/service/mediate_service.h"
#include "net/service/mediation_contact_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/case/external_mediation_detail_page.h"
#include "view_model/organization/company_select_model.h"

CaseServices CaseRoutes::services() {
    return CaseServices{MediateService::instance(), CaseService::instance(), MediationContactService::instance(),
                        AddressService::instance()};
}

void CaseRoutes::registerRoutes() {
    AppRouter::registerPage(
        QStringLiteral("externalMediationDetail"),
        [](const QVariant &argument) {
            return ExternalMediationDetailPage::fromArgument(argument, CompanySelectModel::instance(), services());
        },
        ExternalMediationDetailPage::acceptsArgument);
}
