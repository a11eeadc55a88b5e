#pragma once

#include "net/service/address_service.h"
#include "support/wait_for.h"
#include "view_model/organization/company_select_model.h"

#include <memory>

// Loads the signed-in user's organizations into `companies` and selects the one with this id.
inline void selectOrganization(CompanySelectModel &companies, const QString &id) {
    TestAwait::waitFor(companies.loadData());
    for (const Company &company : companies.companies()) {
        if (company.id == id) {
            companies.upSelectedCompany(company);
        }
    }
}

// A model of the signed-in user's organizations, as the devserver lists them, with this one selected.
inline std::shared_ptr<CompanySelectModel> organizationsWithSelected(const QString &id) {
    auto companies = std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
    selectOrganization(*companies, id);
    return companies;
}
