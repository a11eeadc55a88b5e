#include "view_model/organization/apply_join_company_review_model.h"

#include "net/service/address_service.h"

ApplyJoinCompanyReviewModel::ApplyJoinCompanyReviewModel(AddressService &service) : service_(service) {}

QCoro::Task<> ApplyJoinCompanyReviewModel::getReviewInfo(QString joinId) {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        CompanyJoinReviewInfoDetail detail = co_await service_.getCompanyJoinReviewDetail(joinId);
        detail_ = std::move(detail);
        setIdle();
    } catch (...) {
        setError(std::current_exception());
    }
}

QCoro::Task<bool> ApplyJoinCompanyReviewModel::joinCompany() {
    auto keepAlive = shared_from_this();
    if (!detail_ || !detail_->companyId) {
        co_return false;
    }
    QCoro::Task<QJsonValue> request = service_.applyJoinCompany(*detail_->companyId);
    const bool filed = co_await runAction(std::move(request));
    co_return filed;
}

QCoro::Task<bool> ApplyJoinCompanyReviewModel::cancelApplication(QString joinId) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.cancelApplyJoinCompany(joinId);
    const bool withdrawn = co_await runAction(std::move(request));
    co_return withdrawn;
}
