#include "routes/repayment_routes.h"

#include "case_caller.h"
#include "case_workflow.h"
#include "dev_router.h"
#include "json_body.h"
#include "paging.h"
#include "routes/case_json.h"
#include "storage/dev_stores.h"

namespace RepaymentRoutes {

namespace {

const QStringList repaymentCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

CaseCaller callerOf(const DevRequest &request, const DevStores &stores) {
    return CaseCaller::of(request.userId, stores.organizations, stores.sessions);
}

DevResponse repaymentList(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    body.optionalNumber(QStringLiteral("pageNumber"));
    body.optionalNumber(QStringLiteral("pageSize"));
    JsonBody search = body.child(QStringLiteral("searchExample"));
    CaseStore::RepaymentQuery query;
    query.companyId = search.text(QStringLiteral("lawyerCoId"));
    query.repaymentStatus = search.optionalText(QStringLiteral("process"));
    if (!query.repaymentStatus.isEmpty() && !repaymentCodes.contains(query.repaymentStatus)) {
        search.refuse(QStringLiteral("process"));
    }
    query.debtorName = search.optionalText(QStringLiteral("likeStr"));
    search.optionalText(QStringLiteral("businessType"));
    body.adopt(search);
    if (!body.isValid()) {
        return body.badRequest();
    }
    if (!callerOf(request, stores).isMember(query.companyId)) {
        return CaseWorkflow::notMember();
    }
    const Paging paging = Paging::fromBody(body.object());
    QJsonArray content;
    for (const CaseStore::Row &row : stores.cases.repayments(query, paging)) {
        content.append(CaseJson::agreementOf(row.record, request.origin));
    }
    return DevResponse::ok(Paging::page(content, stores.cases.countRepayments(query)));
}

// How many agreements are in each repayment state, for the filter.
DevResponse repaymentCounts(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    CaseStore::RepaymentQuery query;
    query.companyId = body.text(QStringLiteral("lawyerCoId"));
    query.debtorName = body.optionalText(QStringLiteral("likeStr"));
    body.optionalText(QStringLiteral("businessType"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    if (!callerOf(request, stores).isMember(query.companyId)) {
        return CaseWorkflow::notMember();
    }
    QJsonObject counts;
    for (const QString &code : repaymentCodes) {
        query.repaymentStatus = code;
        counts.insert(code, stores.cases.countRepayments(query));
    }
    return DevResponse::ok(counts);
}

DevResponse bill(const DevRequest &request, DevStores &stores) {
    const std::optional<CaseStore::Row> row = stores.cases.byCaseId(request.path.section(QLatin1Char('/'), -1));
    if (!row || !stores.cases.isVisibleTo(*row, callerOf(request, stores).companyIds())) {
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
    router.add("GET", base + QStringLiteral("findMediationRecordForApp/"), Access::signedIn,
               [&stores](const DevRequest &request) { return bill(request, stores); });
}

}  // namespace RepaymentRoutes
