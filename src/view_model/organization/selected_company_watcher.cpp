/*
 * Reduces the selection to a key of id and role and compares it on each change notification of the
 * model, calling back only when the key differs.
 */
#include "view_model/organization/selected_company_watcher.h"

#include "view_model/organization/company_select_model.h"

SelectedCompanyWatcher::SelectedCompanyWatcher(std::shared_ptr<CompanySelectModel> companies,
                                               std::function<void()> onChange, QObject *parent)
    : QObject(parent), companies_(companies), onChange_(std::move(onChange)), key_(keyOf(companies->selectedCompany())) {
    connect(companies.get(), &BaseModel::changed, this, &SelectedCompanyWatcher::check);
}

QString SelectedCompanyWatcher::keyOf(const std::optional<Company> &company) {
    // Id and role are joined by a newline; no selection gives an empty key and a missing role
    // counts as empty.
    return company ? company->id + QLatin1Char('\n') + company->role.value_or(QString()) : QString();
}

void SelectedCompanyWatcher::check() {
    const auto companies = companies_.lock();
    // A model that is gone counts as no selection.
    const QString key = companies ? keyOf(companies->selectedCompany()) : QString();
    if (key != key_) {
        key_ = key;
        onChange_();
    }
}
