#include "ui/pages/case/case_routes.h"

#include "ui/navigation/app_router.h"
#include "ui/pages/case/external_mediation_detail_page.h"
#include "view_model/organization/company_select_model.h"

void CaseRoutes::registerRoutes() {
    AppRouter::registerPage(
        QStringLiteral("externalMediationDetail"),
        [](const QVariant &argument) {
            return ExternalMediationDetailPage::fromArgument(argument, CompanySelectModel::instance());
        },
        ExternalMediationDetailPage::acceptsArgument);
}
