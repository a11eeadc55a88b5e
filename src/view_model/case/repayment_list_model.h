#pragma once

#include "model/entity/case/repayment_info.h"
#include "model/entity/case/repayment_search_condition.h"
#include "model/entity/case/repayment_status.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_refresh_list_model.h"
#include "view_model/organization/company_provider.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class CaseService;

// The repayment agreements of the selected organization, a page at a time, with the state filter
// and the counts per state behind it.
class RepaymentListModel : public BaseRefreshListSearchModel<RepaymentInfo> {
    Q_OBJECT
public:
    RepaymentListModel(CompanyProvider company, CaseService &service);

    // None for every state.
    std::optional<RepaymentStatus> statusFilter() const { return statusFilter_; }
    const std::optional<RepaymentSearchCondition> &condition() const { return condition_; }

    // Page 1 also starts the count request, whose answer replaces the counts when it arrives.
    QCoro::Task<QList<RepaymentInfo>> loadData(int pageNum, QString keyword) override;
    // Sets the state filter and reloads page 1 without a search text.
    QCoro::Task<> filter(std::optional<RepaymentStatus> status);

    // The loaded agreements as a table: a header row, then one row per agreement with amounts as
    // plain numbers and dates as "yyyy-MM-dd".
    QList<QStringList> exportRows() const;

Q_SIGNALS:
    // A count request ended: answered, failed, or dropped as outdated.
    void conditionLoadFinished();

private:
    void forgetCountsOfAnotherOrganization(const Company &company);
    QCoro::Task<> loadCondition(Company company, QString keyword);

    CompanyProvider company_;
    CaseService &service_;
    std::optional<RepaymentStatus> statusFilter_;
    std::optional<RepaymentSearchCondition> condition_;
    QString conditionCompanyId_;  // the organization the counts belong to
    // Counts the count requests, so that only the answer to the latest one is taken.
    int conditionGeneration_ = 0;
};
