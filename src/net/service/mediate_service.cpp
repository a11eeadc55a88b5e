/*
 * Wraps the "/order-service" mediation endpoints for one BaseHttp client. Anonymous helpers build
 * page bodies through CasePageQuery, query lists, request bodies and the cancel request. Each
 * public coroutine awaits exactly one request and decodes "data" with fromJson, RecordJson::list
 * or JsonTransformUtil. Calls that only write return no value, and any exception thrown by the
 * client reaches the awaiting caller through the task. The update submission sends text that was
 * serialized in advance instead of a QJsonObject body.
 */
#include "net/service/mediate_service.h"

#include "model/entity/case/case_page_query.h"
#include "model/json/ordered_json_object.h"
#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"
#include "util/json_key_order.h"

#include <QJsonArray>
#include <QUrl>

namespace {

using Query = QList<QPair<QString, QString>>;

// The operation is appended to a fixed prefix; operations such as "cancelSubmit/" or
// "findByCaseId/" end in a slash so that the encoded id can follow.
QString personMediate(const char *operation) {
    return QStringLiteral("/order-service/personMediate/") + QLatin1String(operation);
}

// Both case lists and the review list share this body, but with different sizes: casePageSize
// (100) for cases and reviewPageSize (20) for reviews.
QJsonObject pageBody(int pageNumber, int pageSize, const QJsonObject &searchExample) {
    return CasePageQuery{pageNumber, pageSize, searchExample}.toJson();
}

// One JSON object is made per parameter, in list order, and an empty list posts [].
QJsonArray receiveBodies(const QList<ExternalMediateReceiveParam> &params) {
    QJsonArray bodies;
    for (const ExternalMediateReceiveParam &param : params) {
        bodies.append(param.toJson());
    }
    return bodies;
}

Query lawyerCoQuery(const QString &lawyerCoId) { return Query{{QStringLiteral("lawyerCoId"), lawyerCoId}}; }

// The role is appended only when present. With lawyerId "L1" and no role, the query is just
// lawyerId=L1; with role "R", it is lawyerId=L1&role=R.
Query detailQuery(const QString &lawyerId, const std::optional<QString> &role) {
    Query query{{QStringLiteral("lawyerId"), lawyerId}};
    if (role) {
        query.append({QStringLiteral("role"), *role});
    }
    return query;
}

// The review id goes into the path, caseId and the stage code go into the query, and the verb is
// PUT rather than POST.
HttpRequest cancelRequest(const QString &reviewId, const QString &caseId, ExternalMediationStatus caseStage) {
    Query query{{QStringLiteral("caseId"), caseId}};
    if (const std::optional<QString> code = externalMediationStatusCode(caseStage)) {
        query.append({QStringLiteral("caseStage"), *code});
    }
    return HttpRequest::to("PUT", personMediate("cancelSubmit/") + pathSegment(reviewId), query);
}

// Unlike detailQuery, the role is never dropped: the key stays in the body, and its value comes
// from RecordJson::textOrNull.
QJsonObject reviewConditionBody(const QString &lawyerCoId, const std::optional<QString> &role) {
    return QJsonObject{{QStringLiteral("lawyerCoId"), lawyerCoId},
                       {QStringLiteral("role"), RecordJson::textOrNull(role)}};
}

// The data as text: a text itself, a number or other value in its JSON form, nothing as "".
QString dataText(const QJsonValue &data) {
    // For example, a data of "R7" answers R7 without quotes, while a number answers its encoded
    // JSON form.
    if (data.isString()) {
        return data.toString();
    }
    if (data.isNull() || data.isUndefined()) {
        return QString();
    }
    return QString::fromUtf8(OrderedJsonObject::encode(data));
}

}  // namespace

MediateService::MediateService(BaseHttp &client) : client_(client) {}

MediateService &MediateService::instance() {
    static MediateService service(ApiClient::instance());
    return service;
}

QCoro::Task<ExternalMediationResponse> MediateService::getExternalMediationList(int pageNumber,
                                                                                ExternalMediationSearch search) {
    const HttpResponse response =
        co_await client_.postJson(personMediate("findPageApp"), pageBody(pageNumber, casePageSize, search.toJson()));
    // toObject is used rather than requireObject, so a data that is not an object is decoded from
    // an empty object instead of being rejected.
    ExternalMediationResponse page = ExternalMediationResponse::fromJson(response.data.toObject());
    co_return page;
}

QCoro::Task<ExternalMediationResponse> MediateService::getMediationReclaimedList(int pageNumber,
                                                                                 MediationReclaimedSearch search) {
    const HttpResponse response = co_await client_.postJson(personMediate("pagedQueryRecycledApp"),
                                                            pageBody(pageNumber, casePageSize, search.toJson()));
    ExternalMediationResponse page = ExternalMediationResponse::fromJson(response.data.toObject());
    co_return page;
}

QCoro::Task<> MediateService::externalMediateReceiving(ExternalMediateReceiveParam param) {
    co_await client_.postJson(personMediate("receive"), param.toJson());
}

QCoro::Task<> MediateService::externalMediateBatchReceiving(QList<ExternalMediateReceiveParam> params) {
    // The whole list goes as one JSON array in a single request.
    co_await client_.postJson(personMediate("batch/receive"), receiveBodies(params));
}

QCoro::Task<> MediateService::giveUpExternalMediation(QStringList caseIds) {
    // The body is a plain JSON array of case-id strings.
    co_await client_.postJson(personMediate("chargeback"), QJsonArray::fromStringList(caseIds));
}

QCoro::Task<> MediateService::distributionCase(DistributeCaseParam param) {
    co_await client_.postJson(personMediate("reassignment"), param.toJson());
}

QCoro::Task<ExternalMediationInfo> MediateService::getExternalMediationDetail(QString caseId, QString lawyerId,
                                                                              std::optional<QString> role) {
    const HttpResponse response =
        co_await client_.get(personMediate("findByCaseId/") + pathSegment(caseId), detailQuery(lawyerId, role));
    ExternalMediationInfo info =
        ExternalMediationInfo::fromJson(JsonReader::requireObject(response.data, "ExternalMediationInfo"));
    co_return info;
}

QCoro::Task<QList<CaseReviewInfo>> MediateService::getExternalMediationUpdateHistories(QString caseId,
                                                                                       QString lawyerCoId) {
    const HttpResponse response =
        co_await client_.get(personMediate("findRecordByCaseId/") + pathSegment(caseId), lawyerCoQuery(lawyerCoId));
    // The data is read as the list itself, with no "content" unwrapping, unlike the review list
    // below.
    QList<CaseReviewInfo> histories = RecordJson::list<CaseReviewInfo>(response.data, "CaseReviewInfo");
    co_return histories;
}

QCoro::Task<> MediateService::externalMediateUpdateRemark(MediateRemarkParam param) {
    co_await client_.postJson(personMediate("mediateContent"), param.toJson());
}

QCoro::Task<QJsonValue> MediateService::getExternalMediatePreviousUpdateInfo(QString caseId, QString lawyerCoId) {
    // This goes to the repaymentInfo controller, and the raw data is returned for the caller to
    // interpret.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/order-service/repaymentInfo/findSimpleByCaseId/") + pathSegment(caseId),
                             lawyerCoQuery(lawyerCoId));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<RepaymentChannel> MediateService::getExternalMediatePayeeList(QString caseId) {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/order-service/project/findByCaseId/") + pathSegment(caseId));
    RepaymentChannel channel = RepaymentChannel::fromJson(JsonReader::requireObject(response.data, "RepaymentChannel"));
    co_return channel;
}

// The body's keys have a fixed order, which the JSON body of a request does not keep; the backend
// reads them by name. Each submission creates a review, so it is never sent twice by the network.
QCoro::Task<QString> MediateService::externalMediateUpdate(ExternalMediateUpdateParam param) {
    HttpRequest request = HttpRequest::to("POST", personMediate("submit"));
    request.jsonText = param.toOrderedJson().toJson();
    request.sendOnce = true;
    const HttpResponse response = co_await client_.send(std::move(request));
    // dataText lets a numeric id come back as its text and a null data come back as an empty
    // string.
    QString reviewId = dataText(response.data);
    co_return reviewId;
}

QCoro::Task<> MediateService::externalMediateCancelReview(QString reviewId, QString caseId,
                                                          ExternalMediationStatus caseStage) {
    // The response is ignored; only a failure of the send affects the caller.
    co_await client_.send(cancelRequest(reviewId, caseId, caseStage));
}

QCoro::Task<CaseReviewInfo> MediateService::getCaseReviewDetail(QString reviewId) {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/order-service/caseReviewRecord/findById/") + pathSegment(reviewId));
    CaseReviewInfo info = CaseReviewInfo::fromJson(JsonReader::requireObject(response.data, "CaseReviewInfo"));
    co_return info;
}

QCoro::Task<QList<CaseReviewItemData>> MediateService::getExternalMediationReviewList(int pageNumber,
                                                                                      CaseReviewSearch search) {
    const HttpResponse response = co_await client_.postJson(personMediate("review/findPage"),
                                                            pageBody(pageNumber, reviewPageSize, search.toJson()));
    // The rows are taken from the page object through transformListFromContent, and any paging
    // totals are dropped.
    QList<CaseReviewItemData> items = RecordJson::list<CaseReviewItemData>(
        JsonTransformUtil::transformListFromContent(response.data), "CaseReviewItemData");
    co_return items;
}

QCoro::Task<QList<CaseReviewCountInfo>> MediateService::getExternalMediationReviewCondition(
    QString lawyerCoId, std::optional<QString> role) {
    const HttpResponse response =
        co_await client_.postJson(personMediate("findReviewCondition"), reviewConditionBody(lawyerCoId, role));
    QList<CaseReviewCountInfo> counts =
        CaseReviewCountInfo::listFromMap(JsonTransformUtil::transformMap(response.data), JsonKeyOrder::ofData(response.bytes));
    co_return counts;
}
