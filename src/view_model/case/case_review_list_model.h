#pragma once

#include "model/entity/case/case_review_count_info.h"
#include "model/entity/case/case_review_item_data.h"
#include "model/entity/case/case_review_status.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_refresh_list_model.h"
#include "view_model/organization/company_provider.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class MediateService;

// The submitted updates of the selected organization, a page at a time, filtered by review state
// and searched by debtor name, with how many updates are in each state.
class CaseReviewListModel : public BaseRefreshListSearchModel<CaseReviewItemData> {
    Q_OBJECT
public:
    CaseReviewListModel(CompanyProvider company, MediateService &service);

    const std::optional<CaseReviewStatus> &filterValue() const { return filter_; }
    // None for every state; takes effect with the next load.
    void setFilterValue(std::optional<CaseReviewStatus> status) { filter_ = status; }
    const QList<CaseReviewCountInfo> &counts() const { return counts_; }

    // The first page also asks for the counts, without waiting for them.
    QCoro::Task<QList<CaseReviewItemData>> loadData(int pageNum, QString keyword) override;

private:
    void forgetCountsOfAnotherOrganization(const Company &company);
    QCoro::Task<> loadCounts(QString companyId, std::optional<QString> role, int generation);

    CompanyProvider company_;
    MediateService &service_;
    std::optional<CaseReviewStatus> filter_;
    QList<CaseReviewCountInfo> counts_;
    QString countsKey_;  // the organization and role the counts belong to
    // Counts the count requests, so that the answer of an earlier one (for an organization no
    // longer selected, say) never replaces the counts of a later one.
    int countsGeneration_ = 0;
};
