/*
 * Serves an organization's repayment list, its per-state counts and the repayment bill of one
 * case. The list and the counts build the same RepaymentQuery through queryOf. Both then pass
 * through refusalOf, which rejects a malformed body or a caller who is not a member of the named
 * organization before any case is read. The bill looks up the case id at the end of the path and
 * shows it only when the case is visible to one of the caller's organizations.
 */
#include "routes/repayment_routes.h"

#include "case_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "paged_search.h"
#include "routes/case_json.h"
#include "storage/dev_stores.h"

namespace RepaymentRoutes {

namespace {

// These are the four repayment-state codes. The counts route answers one entry per code, keyed by
// the code itself.
const QStringList repaymentCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

// The conditions of the list and of its counts: {"lawyerCoId", "likeStr", "businessType"}.
CaseStore::RepaymentQuery queryOf(JsonBody &conditions) {
    CaseStore::RepaymentQuery query;
    query.companyId = conditions.text(QStringLiteral("lawyerCoId"));
    query.debtorName = conditions.optionalText(QStringLiteral("likeStr"));
    conditions.optionalText(QStringLiteral("businessType"));
    return query;
}

// The refusal of conditions that are not right or of an organization the caller does not belong to.
std::optional<DevResponse> refusalOf(const JsonBody &conditions, const QString &companyId, const DevRequest &request,
                                     const DevStores &stores) {
    if (!conditions.isValid()) {
        return conditions.badRequest();
    }
    if (!DevCaller::of(request, stores).isMember(companyId)) {
        return CaseWorkflow::notMember();
    }
    return std::nullopt;
}

DevResponse repaymentList(const DevRequest &request, DevStores &stores) {
    PagedSearch paged = PagedSearch::of(request);
    CaseStore::RepaymentQuery query = queryOf(paged.search);
    // The status is read before refusalOf runs, so the body has been fully read when its validity
    // is checked.
    query.repaymentStatus = paged.search.optionalCode(QStringLiteral("process"), repaymentCodes);
    if (const std::optional<DevResponse> refusal = refusalOf(paged.search, query.companyId, request, stores)) {
        return *refusal;
    }
    QJsonArray content;
    for (const CaseStore::Row &row : stores.cases.repayments(query, paged.paging)) {
        content.append(CaseJson::agreementOf(row.record, request.origin));
    }
    // The total comes from countRepayments with the same query, so it matches the filtered rows
    // rather than everything the organization has.
    return DevResponse::ok(Paging::page(content, stores.cases.countRepayments(query)));
}

// How many agreements are in each repayment state, for the filter.
DevResponse repaymentCounts(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    CaseStore::RepaymentQuery query = queryOf(body);
    if (const std::optional<DevResponse> refusal = refusalOf(body, query.companyId, request, stores)) {
        return *refusal;
    }
    QJsonObject counts;
    // Each pass overwrites repaymentStatus and keeps the other conditions, giving for example
    // {"0": 3, "1": 0, "2": 5, "3": 1} for one organization and search text.
    for (const QString &code : repaymentCodes) {
        query.repaymentStatus = code;
        counts.insert(code, stores.cases.countRepayments(query));
    }
    return DevResponse::ok(counts);
}

DevResponse bill(const DevRequest &request, DevStores &stores) {
    const std::optional<CaseStore::Row> row = stores.cases.byCaseId(request.pathTail());
    // A missing case and a case outside the caller's organizations get the same answer.
    if (!row || !stores.cases.isVisibleTo(*row, DevCaller::of(request, stores).companyIds())) {
        return CaseWorkflow::caseNotFound();
    }
    return DevResponse::ok(CaseJson::agreementOf(row->record, request.origin));
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    const QString base = QStringLiteral("/order-service/repaymentInfo/");
    router.add("POST", base + QStringLiteral("getMediationRepaymentInfo"), Access::signedIn,
               [&stores](const DevRequest &request) { return repaymentList(request, stores); });
    router.add("POST", base + QStringLiteral("getMediationRepaymentInfoCondition"), Access::signedIn,
               [&stores](const DevRequest &request) { return repaymentCounts(request, stores); });
    // The case id follows the trailing slash, and bill reads it with pathTail.
    router.add("GET", base + QStringLiteral("findMediationRecordForApp/"), Access::signedIn,
               [&stores](const DevRequest &request) { return bill(request, stores); });
}

}  // namespace RepaymentRoutes
