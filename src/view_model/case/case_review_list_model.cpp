#include "view_model/case/case_review_list_model.h"

#include "model/entity/case/case_review_search.h"
#include "net/service/mediate_service.h"

CaseReviewListModel::CaseReviewListModel(CompanyProvider company, MediateService &service)
    : company_(std::move(company)), service_(service) {}

QCoro::Task<QList<CaseReviewItemData>> CaseReviewListModel::loadData(int pageNum, QString keyword) {
    auto keepAlive = shared_from_this();
    const std::optional<Company> company = company_ ? company_() : std::nullopt;
    if (pageNum == firstPageNumber) {
        ++countsGeneration_;
    }
    if (!company || company->id.isEmpty()) {
        co_return QList<CaseReviewItemData>();
    }
    if (pageNum == firstPageNumber) {
        forgetCountsOfAnotherOrganization(*company);
        loadCounts(company->id, company->role, countsGeneration_);
    }
    CaseReviewSearch search{company->id, filter_, keyword};
    QList<CaseReviewItemData> page = co_await service_.getExternalMediationReviewList(pageNum, std::move(search));
    co_return page;
}

// Counts of the organization (or role) selected before must not stand beside this one's list, not
// even until its own counts arrive or when asking for them fails.
void CaseReviewListModel::forgetCountsOfAnotherOrganization(const Company &company) {
    const QString key = company.id + QLatin1Char('/') + company.role.value_or(QString());
    if (key == countsKey_) {
        return;
    }
    countsKey_ = key;
    if (!counts_.isEmpty()) {
        counts_.clear();
        notifyListeners();
    }
}

// A failed count request leaves the counts as they were.
QCoro::Task<> CaseReviewListModel::loadCounts(QString companyId, std::optional<QString> role, int generation) {
    auto keepAlive = shared_from_this();
    try {
        QList<CaseReviewCountInfo> counts =
            co_await service_.getExternalMediationReviewCondition(std::move(companyId), std::move(role));
        if (generation != countsGeneration_) {
            co_return;
        }
        counts_ = std::move(counts);
        notifyListeners();
    } catch (...) {
    }
}
