/*
 * Connects the company model's changed signal to the reload, with the page as the context object,
 * so the connection ends when the page is destroyed.
 */
#include "ui/view_state/paged_list_scaffold.h"

#include "view_model/organization/company_select_model.h"

void connectOrganizationReload(QWidget *page, const std::shared_ptr<CompanySelectModel> &companies,
                               std::function<void()> reload) {
    QObject::connect(companies.get(), &BaseModel::changed, page, std::move(reload));
}
