/*
 * Holds the selection model only weakly, so the callback never keeps it alive and answers none
 * once it has been destroyed.
 */
#include "view_model/organization/company_provider.h"

#include "view_model/organization/company_select_model.h"

CompanyProvider selectedCompanyOf(const std::shared_ptr<CompanySelectModel> &companies) {
    std::weak_ptr<CompanySelectModel> weak = companies;
    return [weak]() -> std::optional<Company> {
        const auto alive = weak.lock();
        return alive ? alive->selectedCompany() : std::nullopt;
    };
}
