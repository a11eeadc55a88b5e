#include "view_model/organization/company_apply_model.h"

#include "net/service/address_service.h"

#include <exception>

namespace {

// Awaits a list, keeping its failure instead of throwing it.
QCoro::Task<QList<CompanyReviewInfo>> settle(QCoro::Task<QList<CompanyReviewInfo>> request,
                                             std::exception_ptr &failure) {
    try {
        QList<CompanyReviewInfo> records = co_await std::move(request);
        co_return records;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return QList<CompanyReviewInfo>();
}

}  // namespace

CompanyApplyModel::CompanyApplyModel(AddressService &service) : service_(service) {}

// Both requests are on their way before either is awaited; neither is left running when one fails.
QCoro::Task<QList<CompanyReviewInfo>> CompanyApplyModel::loadData() {
    auto keepAlive = shared_from_this();
    QCoro::Task<QList<CompanyReviewInfo>> creations = service_.getCreateRecord();
    QCoro::Task<QList<CompanyReviewInfo>> joins = service_.getApplyJoinRecord();
    std::exception_ptr creationFailure;
    std::exception_ptr joinFailure;
    QList<CompanyReviewInfo> records = co_await settle(std::move(creations), creationFailure);
    const QList<CompanyReviewInfo> applications = co_await settle(std::move(joins), joinFailure);
    if (creationFailure) {
        std::rethrow_exception(creationFailure);
    }
    if (joinFailure) {
        std::rethrow_exception(joinFailure);
    }
    records.append(applications);
    co_return records;
}
