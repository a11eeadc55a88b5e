/*
 * Loads one review detail into info_ and withdraws it; each coroutine keeps the model alive across
 * its await.
 */
#include "view_model/case/case_review_model.h"

#include "net/service/mediate_service.h"

QCoro::Task<> CaseReviewModel::loadReviewInfo(QString id, bool isFirst) {
    auto keepAlive = shared_from_this();
    if (isFirst) {
        setBusy();
    }
    try {
        CaseReviewInfo info = co_await service_.getCaseReviewDetail(id);
        // A later load that succeeds also sets idle, which clears an error state left by a failed
        // first load.
        info_ = std::move(info);
        setIdle();
    } catch (...) {
        if (isFirst) {
            setError(std::current_exception());
        }
    }
}

QCoro::Task<bool> CaseReviewModel::cancelReview() {
    auto keepAlive = shared_from_this();
    if (!info_) {
        co_return false;
    }
    // The copy keeps what is sent fixed even if a reload replaces info_ while the request is
    // awaited.
    const CaseReviewInfo info = *info_;
    try {
        co_await service_.externalMediateCancelReview(
            info.id.value_or(QString()), info.caseId.value_or(QString()), info.caseStage);
    } catch (...) {
        showErrorToast(std::current_exception());
        co_return false;
    }
    co_return true;
}
