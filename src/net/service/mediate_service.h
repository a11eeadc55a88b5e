/*
 * Declares MediateService, which holds one BaseHttp reference that every request goes through;
 * instance() supplies the shared object bound to the API client. The page sizes are compile-time
 * constants that the list calls put into their bodies, and each method returns a QCoro task for
 * the caller to await.
 */
#pragma once

#include "model/entity/case/case_review_count_info.h"
#include "model/entity/case/case_review_info.h"
#include "model/entity/case/case_review_item_data.h"
#include "model/entity/case/case_review_search.h"
#include "model/entity/case/distribute_case_param.h"
#include "model/entity/case/external_mediate_receive_param.h"
#include "model/entity/case/external_mediate_update_param.h"
#include "model/entity/case/external_mediation_info.h"
#include "model/entity/case/external_mediation_response.h"
#include "model/entity/case/external_mediation_search.h"
#include "model/entity/case/mediate_remark_param.h"
#include "model/entity/case/mediation_reclaimed_search.h"
#include "model/entity/case/repayment_channel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/order-service" mediation cases: the lists, taking and giving back, the detail, updates and their reviews.
class MediateService {
public:
    // Only a reference is stored, so the client must outlive the service.
    explicit MediateService(BaseHttp &client);
    static MediateService &instance();

    // This page size is used for both the external case list and the reclaimed case list.
    static constexpr int casePageSize = 100;
    // This size is used only by getExternalMediationReviewList.
    static constexpr int reviewPageSize = 20;

    QCoro::Task<ExternalMediationResponse> getExternalMediationList(int pageNumber, ExternalMediationSearch search);
    QCoro::Task<ExternalMediationResponse> getMediationReclaimedList(int pageNumber, MediationReclaimedSearch search);
    // This and the three write calls below resolve with no value once the server answers; failures
    // propagate through the task.
    QCoro::Task<> externalMediateReceiving(ExternalMediateReceiveParam param);
    QCoro::Task<> externalMediateBatchReceiving(QList<ExternalMediateReceiveParam> params);
    QCoro::Task<> giveUpExternalMediation(QStringList caseIds);
    QCoro::Task<> distributionCase(DistributeCaseParam param);
    // "role" is left out of the query when the user has none.
    QCoro::Task<ExternalMediationInfo> getExternalMediationDetail(QString caseId, QString lawyerId,
                                                                  std::optional<QString> role);
    // Histories are selected by case, with lawyerCoId sent as a query parameter.
    QCoro::Task<QList<CaseReviewInfo>> getExternalMediationUpdateHistories(QString caseId, QString lawyerCoId);
    QCoro::Task<> externalMediateUpdateRemark(MediateRemarkParam param);
    // The repayment data comes back undecoded, as the raw "data" value.
    QCoro::Task<QJsonValue> getExternalMediatePreviousUpdateInfo(QString caseId, QString lawyerCoId);
    // Despite the name, this answers a single RepaymentChannel, decoded from the project endpoint.
    QCoro::Task<RepaymentChannel> getExternalMediatePayeeList(QString caseId);
    // Answers the id of the new review record.
    QCoro::Task<QString> externalMediateUpdate(ExternalMediateUpdateParam param);
    // "caseStage" is left out of the query for a stage without a code.
    QCoro::Task<> externalMediateCancelReview(QString reviewId, QString caseId, ExternalMediationStatus caseStage);
    QCoro::Task<CaseReviewInfo> getCaseReviewDetail(QString reviewId);
    // Only the rows of the page are returned.
    QCoro::Task<QList<CaseReviewItemData>> getExternalMediationReviewList(int pageNumber, CaseReviewSearch search);
    // The counts keep the order of the keys in the response body.
    QCoro::Task<QList<CaseReviewCountInfo>> getExternalMediationReviewCondition(QString lawyerCoId,
                                                                                std::optional<QString> role);

private:
    // Not owned; for instance() this is the process-wide API client.
    BaseHttp &client_;
};
