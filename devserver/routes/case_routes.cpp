/*
 * Registers the mediation-case routes of "/order-service". The list handlers build a
 * CaseStore::Query from the search body and read the store directly after a membership check.
 * Taking, giving back, handing on, remarks and the case lookups go through the shared CaseWorkflow
 * with a DevCaller for the signed-in user, and that workflow decides permissions and visibility.
 * Each handler validates its input first and answers a bad request before touching the stores.
 */
#include "routes/case_routes.h"

#include "case_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "paged_search.h"
#include "routes/case_json.h"
#include "storage/dev_stores.h"

#include <memory>

namespace CaseRoutes {

namespace {

// Longest text of a mediation record, in QString characters.
constexpr qsizetype longestRemark = 500;

// The group codes a list may ask for; the reclaimed list always uses "3".
const QStringList listCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

// A case list: the group's cases of the organization, where staff see only their own cases in
// mediation.
DevResponse caseList(const DevRequest &request, DevStores &stores, bool reclaimedList) {
    // Paging and the search filters come from one request, with the page size capped at
    // Paging::maxPageSize.
    PagedSearch paged = PagedSearch::of(request, Paging::maxPageSize);
    JsonBody &search = paged.search;
    CaseStore::Query query;
    query.companyId = search.text(QStringLiteral("lawyerCoId"));
    // The reclaimed route ignores any status in the body and forces "3".
    const QString status = reclaimedList ? QStringLiteral("3") : search.text(QStringLiteral("status"));
    if (!listCodes.contains(status)) {
        search.refuse(QStringLiteral("status"));
    }
    query.group = status.toInt();
    query.debtorName = search.optionalText(QStringLiteral("debtorNameStr"));
    // The reclaimed list reads no mediator or county filters, so there they are neither applied
    // nor checked.
    if (!reclaimedList) {
        query.mediatorName = search.optionalText(QStringLiteral("applierNameStr"));
        query.county = search.optionalText(QStringLiteral("areaNameStr"));
    }
    // role is accepted but plays no part in the query.
    search.optionalText(QStringLiteral("role"));
    if (!search.isValid()) {
        return search.badRequest();
    }
    const DevCaller caller = DevCaller::of(request, stores);
    // Membership is checked only after validation, so a malformed request from a non-member
    // answers bad request.
    if (!caller.isMember(query.companyId)) {
        return CaseWorkflow::notMember();
    }
    if (query.group == CaseStore::doing) {
        query.mediatorId = caller.ownWorkOnly(query.companyId);
    }
    // content holds one page; the total comes from count(query), which is not given the paging.
    const QJsonArray content = CaseJson::casesOf(stores.cases.list(query, paged.paging), stores.cases, request.origin);
    return DevResponse::ok(Paging::page(content, stores.cases.count(query)));
}

// One taking: {"id", "lawyerCoId", "lawyerCoName", "role"}.
struct Taking {
    QString recordId;
    QString companyId;
};

// lawyerCoName and role are read so that they are accepted, then dropped; the organization is
// known only by its id.
std::optional<Taking> takingOf(JsonBody &body) {
    Taking taking{body.text(QStringLiteral("id")), body.text(QStringLiteral("lawyerCoId"))};
    body.optionalText(QStringLiteral("lawyerCoName"));
    body.optionalText(QStringLiteral("role"));
    return body.isValid() ? std::optional(taking) : std::nullopt;
}

DevResponse take(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    JsonBody body = JsonBody::of(request);
    // An unparsable body is not read field by field; both kinds of failure answer the body's bad
    // request.
    const std::optional<Taking> taking = body.isValid() ? takingOf(body) : std::nullopt;
    if (!taking) {
        return body.badRequest();
    }
    // A single taking is passed as a one-id list, through the same workflow call that takeSeveral
    // uses.
    return workflow.take(DevCaller::of(request, stores), {taking->recordId}, taking->companyId);
}

// Every case of one request goes to the same organization.
DevResponse takeSeveral(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    QString problem;
    // The body must be a JSON array; when it is not, arrayOf fills problem.
    const std::optional<QJsonArray> items = JsonBody::arrayOf(request, &problem);
    if (!items) {
        return JsonBody::badRequest(problem);
    }
    QStringList recordIds;
    QString companyId;
    for (const QJsonValue &item : *items) {
        JsonBody body(item.toObject());
        const std::optional<Taking> taking = item.isObject() ? takingOf(body) : std::nullopt;
        // The first item sets the organization, so with items for organizations A then B the
        // request fails on B. A non-object item or a mismatch gets the general format message; a
        // failed field gets its own problem.
        if (!taking || (!companyId.isEmpty() && taking->companyId != companyId)) {
            return JsonBody::badRequest(body.isValid() ? QStringLiteral("请求内容格式不正确") : body.problem());
        }
        companyId = taking->companyId;
        // When the array is empty, the workflow is called with no ids and an empty organization.
        recordIds.append(taking->recordId);
    }
    return workflow.take(DevCaller::of(request, stores), recordIds, companyId);
}

DevResponse giveBack(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    QString problem;
    const std::optional<QJsonArray> items = JsonBody::arrayOf(request, &problem);
    if (!items) {
        return JsonBody::badRequest(problem);
    }
    QStringList caseIds;
    // Every entry must be a non-empty string; one bad entry rejects the whole request before any
    // case is given back.
    for (const QJsonValue &item : *items) {
        if (!item.isString() || item.toString().isEmpty()) {
            return JsonBody::badRequest(QStringLiteral("参数格式不正确：caseId"));
        }
        caseIds.append(item.toString());
    }
    return workflow.giveBack(DevCaller::of(request, stores), caseIds);
}

DevResponse handOn(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    JsonBody body = JsonBody::of(request);
    // mediatorName is accepted, but only mediatorId is passed on.
    const QStringList caseIds = body.texts(QStringLiteral("caseIds"));
    const QString mediatorId = body.text(QStringLiteral("mediatorId"));
    body.optionalText(QStringLiteral("mediatorName"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    return workflow.handOn(DevCaller::of(request, stores), caseIds, mediatorId);
}

DevResponse detail(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    // The case id is the path tail; any case that listedCase does not return for this caller
    // answers as not found.
    const std::optional<CaseStore::Row> row = workflow.listedCase(DevCaller::of(request, stores), request.pathTail());
    if (!row) {
        return CaseWorkflow::caseNotFound();
    }
    // debtorsOf is given a one-row list, so first() is this case's debtors.
    const QJsonArray debtors = stores.cases.debtorsOf({*row}).first();
    return DevResponse::ok(CaseJson::caseOf(*row, debtors, request.origin));
}

DevResponse remark(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    JsonBody body = JsonBody::of(request);
    // id may be JSON null and is then passed on as nullopt; the case's organization comes as
    // mediatorCoId.
    const std::optional<QString> recordId = body.nullableText(QStringLiteral("id"));
    const QString content = body.text(QStringLiteral("content"));
    const QString caseId = body.text(QStringLiteral("caseId"));
    const QString companyId = body.text(QStringLiteral("mediatorCoId"));
    body.optionalText(QStringLiteral("caseNo"));
    body.optionalText(QStringLiteral("mediatorCoName"));
    // Content over 500 characters, for example 501, is refused with the field's own message.
    if (content.size() > longestRemark) {
        body.refuse(QStringLiteral("content"), QStringLiteral("调解记录不能超过 500 字"));
    }
    if (!body.isValid()) {
        return body.badRequest();
    }
    return workflow.updateRemark(DevCaller::of(request, stores), caseId, companyId, recordId, content);
}

DevResponse payees(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    const std::optional<CaseStore::Row> row = workflow.listedCase(DevCaller::of(request, stores), request.pathTail());
    if (!row) {
        return CaseWorkflow::caseNotFound();
    }
    // A case without a stored project answers an empty object.
    return DevResponse::ok(stores.cases.project(row->projectId).value_or(QJsonObject()));
}

// The current agreement in short, or null.
DevResponse agreementSummary(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    // Here the organization comes from the URL parameters, not from a body, and it must be present
    // before the case is looked up.
    const QString companyId = request.param(QStringLiteral("lawyerCoId"));
    if (companyId.isEmpty()) {
        return JsonBody::badRequest(QStringLiteral("缺少参数：lawyerCoId"));
    }
    const std::optional<CaseStore::Row> row =
        workflow.listedCase(DevCaller::of(request, stores), request.pathTail(), companyId);
    if (!row) {
        return CaseWorkflow::caseNotFound();
    }
    const QJsonValue agreement = row->record.value(QStringLiteral("repaymentInfo"));
    // A case without an agreement answers ok with no data.
    if (!agreement.isObject()) {
        return DevResponse::ok();
    }
    QJsonObject summary;
    // Thirteen fields of the agreement are copied; any key the agreement lacks is dropped, because
    // insert removes undefined values.
    for (const char *key : {"caseId", "caseNo", "repaymentMode", "instalmentCount", "instalmentDate",
                            "agreedRepaymentAmount", "agreedRepaymentDate", "repaymentAmount", "remainingAmount",
                            "repaymentStatus", "repaymentCompanyId", "repaymentCompanyName", "repaymentChannel"}) {
        summary.insert(QLatin1String(key), agreement.toObject().value(QLatin1String(key)));
    }
    return DevResponse::ok(summary);
}

}  // namespace

void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow) {
    using Access = DevRouter::Access;
    // The routes ending in "/" read their id from the path tail after that prefix.
    const QString base = QStringLiteral("/order-service/personMediate/");
    router.add("POST", base + QStringLiteral("findPageApp"), Access::signedIn,
               [&stores](const DevRequest &request) { return caseList(request, stores, false); });
    router.add("POST", base + QStringLiteral("pagedQueryRecycledApp"), Access::signedIn,
               [&stores](const DevRequest &request) { return caseList(request, stores, true); });
    router.add("POST", base + QStringLiteral("receive"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return take(request, stores, *workflow); });
    router.add("POST", base + QStringLiteral("batch/receive"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return takeSeveral(request, stores, *workflow); });
    router.add("POST", base + QStringLiteral("chargeback"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return giveBack(request, stores, *workflow); });
    router.add("POST", base + QStringLiteral("reassignment"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return handOn(request, stores, *workflow); });
    router.add("GET", base + QStringLiteral("findByCaseId/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return detail(request, stores, *workflow); });
    router.add("POST", base + QStringLiteral("mediateContent"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return remark(request, stores, *workflow); });
    router.add("GET", QStringLiteral("/order-service/project/findByCaseId/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return payees(request, stores, *workflow); });
    router.add("GET", QStringLiteral("/order-service/repaymentInfo/findSimpleByCaseId/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return agreementSummary(request, stores, *workflow); });
}

}  // namespace CaseRoutes
