/*
 * Builds and sends an external mediation update for one case and keeps track of a submission whose
 * fate is unknown. submit first reads the case's review history to note the reviews that already
 * exist, then sends the update. When the send fails in a way the server may still have stored, the
 * update is kept as lostSubmission_. findLostSubmission later rereads the history and matches it
 * against that note, so the user can tell whether a resend is needed. initData loads the payees
 * the form offers.
 */
#include "view_model/case/external_mediate_update_model.h"

#include "model/entity/case/external_mediate_update_param.h"
#include "model/storage/sp_helper.h"
#include "net/api/http_error.h"
#include "net/service/mediate_service.h"

namespace {

// Fills the request from the form, the stored user (lawyer id and name) and the organization;
// without a stored user or organization those fields keep the parameter's defaults.
ExternalMediateUpdateParam updateParam(const QString &caseId, const std::optional<Company> &company,
                                       QList<CaseAnnex> annexes, std::optional<QString> caseNo,
                                       ExternalMediationStatus submitType, RepaymentInfo repaymentInfo) {
    const std::optional<UserInfo> user = SpHelper::getUserInfo();
    ExternalMediateUpdateParam param;
    param.caseId = caseId;
    param.caseNo = std::move(caseNo);
    if (user) {
        param.lawyerId = user->id;
        param.lawyerName = user->employeeName;
    }
    if (company) {
        param.lawyerCoId = company->id;
        param.lawyerCoName = company->companyName;
    }
    param.submitType = submitType;
    param.repaymentInfoDto = std::move(repaymentInfo);
    param.proveAnnexList = std::move(annexes);
    return param;
}

// Whether a failed request may still have been carried out by the server: every failure after
// the first byte left, except an answer the server gave.
bool mayHaveBeenStored(const std::exception_ptr &error) {
    // Rethrowing is how the exception's type is told; any error that is not an HttpError counts as
    // not stored.
    try {
        std::rethrow_exception(error);
    } catch (const HttpError &httpError) {
        switch (httpError.kind()) {
        // These count as not carried out: the connection never came up, or the server gave an
        // answer.
        case HttpError::Kind::connectTimeout:
        case HttpError::Kind::badResponse:
            return false;
        case HttpError::Kind::other:
            // notSuccess is an answer the server gave; any other inner cause may have struck after
            // sending.
            return httpError.inner() != HttpError::Inner::notSuccess;
        case HttpError::Kind::sendTimeout:
        case HttpError::Kind::receiveTimeout:
        case HttpError::Kind::cancelled:
            return true;
        }
    } catch (...) {
    }
    return false;
}

}  // namespace

ExternalMediateUpdateModel::ExternalMediateUpdateModel(QString caseId, std::optional<Company> company,
                                                       MediateService &service)
    : service_(service), caseId_(std::move(caseId)), company_(std::move(company)) {}

QCoro::Task<> ExternalMediateUpdateModel::initData() {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        const QString companyId = company_ ? company_->id : QString();
        // Both requests are created before either is awaited; only the payees are kept, and a
        // failure of either shows a toast and the error state.
        QCoro::Task<QJsonValue> previous =
            service_.getExternalMediatePreviousUpdateInfo(caseId_, companyId);
        QCoro::Task<RepaymentChannel> channelRequest = service_.getExternalMediatePayeeList(caseId_);
        co_await std::move(previous);
        const RepaymentChannel channel = co_await std::move(channelRequest);
        payees_ = PayeeInfo::listOf(channel);
        setIdle();
    } catch (...) {
        showErrorToast(std::current_exception());
        setError(std::current_exception());
    }
}

QCoro::Task<QList<CaseReviewInfo>> ExternalMediateUpdateModel::history() {
    const QString companyId = company_ ? company_->id : QString();
    QList<CaseReviewInfo> histories =
        co_await service_.getExternalMediationUpdateHistories(caseId_, companyId);
    co_return histories;
}

QCoro::Task<ExternalMediateUpdateModel::SubmitResult>
ExternalMediateUpdateModel::submit(QList<CaseAnnex> annexes, std::optional<QString> caseNo,
                                   ExternalMediationStatus submitType, RepaymentInfo repaymentInfo) {
    auto keepAlive = shared_from_this();
    SubmitResult result;
    // A new submission drops any earlier lost one, even when reading the history below fails and
    // nothing is sent.
    lostSubmission_.reset();
    // The reviews that exist before the sending: none of them can be the one this sending creates.
    QSet<QString> earlierReviewIds;
    try {
        // Without the history nothing is sent: the result stays refused with no review id.
        const QList<CaseReviewInfo> earlier = co_await history();
        earlierReviewIds = SubmittedUpdate::reviewIdsOf(earlier);
    } catch (...) {
        showErrorToast(std::current_exception());
        co_return result;
    }
    const SubmittedUpdate sent(submitType, repaymentInfo, std::move(earlierReviewIds));
    try {
        ExternalMediateUpdateParam param =
            updateParam(caseId_, company_, std::move(annexes), std::move(caseNo), submitType, std::move(repaymentInfo));
        QString reviewId = co_await service_.externalMediateUpdate(std::move(param));
        result.outcome = Outcome::stored;
        result.reviewId = reviewId;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // An unknown outcome shows no toast and keeps the update, with the review ids noted before
        // sending, for findLostSubmission; a receive time-out gives unknown, a connect time-out
        // refused.
        result.outcome = mayHaveBeenStored(error) ? Outcome::unknown : Outcome::refused;
        if (result.outcome == Outcome::refused) {
            showErrorToast(error);
        } else {
            lostSubmission_ = sent;
        }
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> ExternalMediateUpdateModel::findLostSubmission() {
    auto keepAlive = shared_from_this();
    std::optional<QString> found;
    if (!lostSubmission_) {
        co_return found;
    }
    // A failing history read throws out of here and leaves the lost submission kept.
    const QList<CaseReviewInfo> histories = co_await history();
    // Checked again after the await: forgetLostSubmission or another submit may have reset or
    // replaced it meanwhile.
    if (lostSubmission_) {
        found = lostSubmission_->findIn(histories);
    }
    if (found) {
        // Once found it is forgotten, so a second search answers none without asking.
        lostSubmission_.reset();
    }
    co_return found;
}
