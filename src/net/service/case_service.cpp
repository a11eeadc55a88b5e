/*
 * Reads from "/order-service" the mediation repayment records, their search conditions, one
 * repayment bill and a company's mediation performance. Repayment paths share one prefix, built by
 * repaymentInfo. The repayment list wraps the search in a CasePageQuery of fixed size. The search
 * conditions decode from the data's map together with the key order read from the raw reply bytes.
 */
#include "net/service/case_service.h"

#include "model/entity/case/case_page_query.h"
#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"
#include "util/json_key_order.h"

#include <QUrl>

namespace {

// For example, "getMediationRepaymentInfo" gives
// "/order-service/repaymentInfo/getMediationRepaymentInfo".
QString repaymentInfo(const char *operation) {
    return QStringLiteral("/order-service/repaymentInfo/") + QLatin1String(operation);
}

}  // namespace

CaseService::CaseService(BaseHttp &client) : client_(client) {}

CaseService &CaseService::instance() {
    static CaseService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<RepaymentInfo>> CaseService::getMediationRepaymentList(int pageNumber, RepaymentSearch search) {
    // The page size is always repaymentPageSize; the caller chooses only the page number and the
    // search.
    const QJsonObject body = CasePageQuery{pageNumber, repaymentPageSize, search.toJson()}.toJson();
    const HttpResponse response = co_await client_.postJson(repaymentInfo("getMediationRepaymentInfo"), body);
    QList<RepaymentInfo> page =
        RecordJson::list<RepaymentInfo>(JsonTransformUtil::transformListFromContent(response.data), "RepaymentInfo");
    co_return page;
}

QCoro::Task<RepaymentSearchCondition> CaseService::getMediationRepaymentSearchCondition(RepaymentSearch search) {
    const HttpResponse response =
        co_await client_.postJson(repaymentInfo("getMediationRepaymentInfoCondition"), search.toCountJson());
    RepaymentSearchCondition condition =
        RepaymentSearchCondition::fromMap(JsonTransformUtil::transformMap(response.data), JsonKeyOrder::ofData(response.bytes));
    co_return condition;
}

QCoro::Task<RepaymentInfo> CaseService::getMediationRepaymentBill(QString caseId) {
    // The operation name ends in "/", so the case id follows it as its own path segment.
    const HttpResponse response = co_await client_.get(repaymentInfo("findMediationRecordForApp/") + pathSegment(caseId));
    RepaymentInfo info = RepaymentInfo::fromJson(JsonReader::requireObject(response.data, "RepaymentInfo"));
    co_return info;
}

QCoro::Task<MediationPerformanceInfo> CaseService::getMediationPerformance(QString companyId) {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/order-service/caseInfoI/getPeopleMediationHome/") + pathSegment(companyId));
    MediationPerformanceInfo info =
        MediationPerformanceInfo::fromJson(JsonReader::requireObject(response.data, "MediationPerformanceInfo"));
    co_return info;
}
