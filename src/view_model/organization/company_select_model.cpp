/*
 * Keeps the user's organizations and the selected one, mirrored into SpHelper storage and the
 * static sCompany_. A list comes from storage or from the loader; setSelectedCompanies stores it
 * and picks a candidate (the current selection, else the stored id, else the first), and
 * upSelectedCompany validates that candidate against the list and notifies listeners only when the
 * selection or the list differs. reset clears memory only.
 */
#include "view_model/organization/company_select_model.h"

#include "model/storage/sp_helper.h"
#include "net/service/address_service.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>

CompanySelectModel::CompanySelectModel(Loader loader) : loader_(std::move(loader)) {}

std::shared_ptr<CompanySelectModel> CompanySelectModel::instance() {
    // Created on the first call and shared afterwards; its loader asks AddressService's shared
    // instance.
    static std::shared_ptr<CompanySelectModel> model =
        std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
    return model;
}

QCoro::Task<> CompanySelectModel::preLoad() {
    auto keepAlive = shared_from_this();
    // With notify false the stored list updates the state without telling listeners; only the
    // server's list notifies.
    setSelectedCompanies(SpHelper::getCompanyList(), false);
    try {
        const QList<Company> fromServer = co_await loader_();
        setSelectedCompanies(fromServer);
    } catch (...) {
        // the stored list stays in force
    }
}

QCoro::Task<> CompanySelectModel::loadData() {
    auto keepAlive = shared_from_this();
    try {
        const QList<Company> fromServer = co_await loader_();
        setSelectedCompanies(fromServer);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        showErrorToast(error);
        qDebug().noquote() << ErrorClassifier::describe(error);
    }
}

// Order counts: the same organizations in another order make the lists differ.
bool CompanySelectModel::sameList(const QList<Company> &a, const QList<Company> &b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a[i].sameAs(b[i])) {
            return false;
        }
    }
    return true;
}

bool CompanySelectModel::sameCompany(const std::optional<Company> &a, const std::optional<Company> &b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->sameAs(*b);
}

void CompanySelectModel::setSelectedCompanies(const QList<Company> &list, bool notify) {
    // Compared against the previous list before it is replaced; upSelectedCompany reads the result
    // to decide whether to notify.
    listUnchanged_ = sameList(companies_, list);
    companies_ = list;
    SpHelper::setCompanyList(companies_);
    std::optional<Company> candidate;
    if (!list.isEmpty()) {
        // The current selection wins over the stored id even when it is absent from the new list;
        // checkValid then swaps it for the list's first.
        candidate = selectedCompany_ ? selectedCompany_ : lastSelected(list);
        if (!candidate) {
            candidate = list.first();
        }
    }
    upSelectedCompany(candidate, notify);
}

void CompanySelectModel::upSelectedCompany(const std::optional<Company> &company, bool notify) {
    const std::optional<Company> valid = checkValid(company);
    // A none argument clears the stored id even when the early return below skips the rest.
    if (!company) {
        SpHelper::setSelectCompanyId(QString());
    }
    // Returns without notifying only when both the selection and the list are the same as before.
    if (sameCompany(selectedCompany_, valid) && listUnchanged_) {
        return;
    }
    selectedCompany_ = valid;
    sCompany_ = valid;
    SpHelper::setSelectCompanyId(valid ? valid->id : QString());
    if (notify) {
        notifyListeners();
    }
}

// An organization missing from the list is replaced by the first one, not dropped: with list [A,
// B], C gives A. None comes back only for none or an empty list.
std::optional<Company> CompanySelectModel::checkValid(const std::optional<Company> &company) const {
    if (!company || companies_.isEmpty()) {
        return std::nullopt;
    }
    for (const Company &member : companies_) {
        if (member.id == company->id) {
            return company;  // the given record stays selected
        }
    }
    return companies_.first();
}

std::optional<Company> CompanySelectModel::lastSelected(const QList<Company> &list) const {
    const QString storedId = SpHelper::getSelectCompanyId();
    for (const Company &company : list) {
        if (company.id == storedId) {
            return company;
        }
    }
    return std::nullopt;
}

// Storage and listeners are not touched; listUnchanged_ is cleared so the next list counts as a
// change.
void CompanySelectModel::reset() {
    companies_.clear();
    selectedCompany_.reset();
    sCompany_.reset();
    listUnchanged_ = false;
}
