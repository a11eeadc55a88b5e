#pragma once

#include "model/entity/organization/company.h"
#include "view_model/base/base_model.h"

#include <QList>

#include <functional>
#include <optional>

// The user's organizations and the selected one, kept per user in the store.
class CompanySelectModel : public BaseModel {
    Q_OBJECT
public:
    using Loader = std::function<QCoro::Task<QList<Company>>()>;

    explicit CompanySelectModel(Loader loader);
    static std::shared_ptr<CompanySelectModel> instance();
    // The selection, for code without access to the model.
    static const std::optional<Company> &sCompany() { return sCompany_; }

    const QList<Company> &companies() const { return companies_; }
    const std::optional<Company> &selectedCompany() const { return selectedCompany_; }
    bool listUnchanged() const { return listUnchanged_; }

    // Applies the stored list silently, then the server's list; failures are swallowed.
    QCoro::Task<> preLoad();
    // Applies the server's list; a failure shows its toast and keeps what was there.
    QCoro::Task<> loadData();
    void setSelectedCompanies(const QList<Company> &list, bool notify = true);
    void upSelectedCompany(const std::optional<Company> &company, bool notify = true);
    std::optional<Company> checkValid(const std::optional<Company> &company) const;
    void reset();

private:
    std::optional<Company> lastSelected(const QList<Company> &list) const;
    static bool sameList(const QList<Company> &a, const QList<Company> &b);
    static bool sameCompany(const std::optional<Company> &a, const std::optional<Company> &b);

    Loader loader_;
    QList<Company> companies_;
    std::optional<Company> selectedCompany_;
    bool listUnchanged_ = false;
    static inline std::optional<Company> sCompany_;
};
