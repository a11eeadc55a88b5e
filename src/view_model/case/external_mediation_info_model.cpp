/*
 * Loads one case's detail and its update history for the detail page, and runs the give-up, remark
 * and cancel-review actions through MediateService. The constructor keeps the case as the list
 * gave it and takes its caseId, or an empty string when it has none, as the key for every request.
 * loadData wraps load in the busy, idle and error states, and load fills detail_ and histories_
 * only after both requests have answered. Each action keeps the model alive across its await and
 * leaves the success answer and failure toast to runAction.
 */
#include "view_model/case/external_mediation_info_model.h"

#include "model/entity/case/mediate_remark_param.h"
#include "model/storage/sp_helper.h"
#include "net/service/mediate_service.h"

#include <qcoro/qcorotask.h>

namespace {

// Builds the remark request. It carries the existing mediation record's id only when the detail
// has a record, and it leaves the mediator organization fields unset when there is no company.
MediateRemarkParam remarkParam(const QString &caseId, const ExternalMediationInfo &detail, const QString &text,
                               const std::optional<Company> &company) {
    MediateRemarkParam param;
    param.id = detail.mediateRecord ? detail.mediateRecord->id : std::nullopt;
    param.content = text;
    param.caseId = caseId;
    param.caseNo = detail.caseNo;
    if (company) {
        param.mediatorCoId = company->id;
        param.mediatorCoName = company->companyName;
    }
    return param;
}

}  // namespace

ExternalMediationInfoModel::ExternalMediationInfoModel(std::optional<Company> company, ExternalMediationInfo listCase,
                                                       MediateService &service)
    : service_(service), company_(std::move(company)), listCase_(std::move(listCase)), caseId_(listCase_.caseId.value_or(QString())) {}

QCoro::Task<> ExternalMediationInfoModel::loadData(bool isFirst) {
    // shared_from_this keeps the model alive while the coroutine is suspended, even if the page
    // lets go of it meanwhile.
    auto keepAlive = shared_from_this();
    // Later loads, with isFirst false, keep the current content on screen instead of switching to
    // the busy view.
    if (isFirst) {
        setBusy();
    }
    try {
        co_await load();
        setIdle();
    } catch (...) {
        showErrorToast(std::current_exception());
        setError(std::current_exception());
    }
}

QCoro::Task<> ExternalMediationInfoModel::load() {
    const QString userId = SpHelper::getUserId();
    // Without a company, both requests go out with an empty company id and no role.
    const QString companyId = company_ ? company_->id : QString();
    const std::optional<QString> role = company_ ? company_->role : std::nullopt;
    // Both requests run together; the page shows nothing of either until both have answered.
    QCoro::Task<ExternalMediationInfo> detailRequest =
        service_.getExternalMediationDetail(caseId_, userId, role);
    QCoro::Task<QList<CaseReviewInfo>> historyRequest =
        service_.getExternalMediationUpdateHistories(caseId_, companyId);
    // If either await throws, neither detail_ nor histories_ is touched, so the page keeps
    // whatever it showed before.
    ExternalMediationInfo detail = co_await std::move(detailRequest);
    QList<CaseReviewInfo> histories = co_await std::move(historyRequest);
    // The list's remaining amount is the one the mediator saw when opening the case.
    detail.remainingMediationAmount = listCase_.remainingMediationAmount;
    detail_ = std::move(detail);
    // Only the first history entry starts expanded. An empty history has nothing to open.
    if (!histories.isEmpty()) {
        histories.first().expanded = true;
    }
    histories_ = std::move(histories);
}

QCoro::Task<bool> ExternalMediationInfoModel::giveUpCase() {
    auto keepAlive = shared_from_this();
    QStringList caseIds;
    // The service takes a list of case ids; this page only ever sends its own case.
    caseIds.append(caseId_);
    QCoro::Task<> request = service_.giveUpExternalMediation(caseIds);
    const bool done = co_await runAction(std::move(request));
    co_return done;
}

QCoro::Task<bool> ExternalMediationInfoModel::updateRemark(QString text) {
    auto keepAlive = shared_from_this();
    // Without a loaded detail there is no caseNo or record id to send, so no request is made.
    if (!detail_) {
        co_return false;
    }
    QCoro::Task<> request =
        service_.externalMediateUpdateRemark(remarkParam(caseId_, *detail_, text, company_));
    const bool done = co_await runAction(std::move(request));
    co_return done;
}

// The case id comes from the caller, not from caseId_.
QCoro::Task<bool> ExternalMediationInfoModel::cancelReview(QString caseId, QString reviewId,
                                                           ExternalMediationStatus stage) {
    auto keepAlive = shared_from_this();
    QCoro::Task<> request = service_.externalMediateCancelReview(reviewId, caseId, stage);
    const bool done = co_await runAction(std::move(request));
    co_return done;
}

void ExternalMediationInfoModel::setExpanded(int index, bool expanded) {
    // An index outside the history is ignored; with three entries, index 3 changes nothing.
    if (index >= 0 && index < histories_.size()) {
        histories_[index].expanded = expanded;
    }
}
