#include "routes/mediate_routes.h"

#include "case_caller.h"
#include "case_workflow.h"
#include "dev_router.h"
#include "json_body.h"
#include "paging.h"
#include "routes/case_json.h"
#include "storage/dev_stores.h"

#include <QDate>

#include <memory>

namespace MediateRoutes {

namespace {

constexpr qint64 agreementType = 1;
constexpr qint64 repaymentType = 2;
constexpr qint64 mostInstalments = 100;

const QStringList reviewCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
const QStringList paymentModes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5")};

CaseCaller callerOf(const DevRequest &request, const DevStores &stores) {
    return CaseCaller::of(request.userId, stores.organizations, stores.sessions);
}

QString lastSegment(const DevRequest &request) { return request.path.section(QLatin1Char('/'), -1); }

bool isDate(const QString &text) { return QDate::fromString(text, Qt::ISODate).isValid(); }

// The agreement of an agreement update: amount, deadline, instalments and payee.
void readAgreement(JsonBody &dto) {
    if (dto.number(QStringLiteral("agreedRepaymentAmount")) <= 0.0) {
        dto.refuse(QStringLiteral("agreedRepaymentAmount"), QStringLiteral("协议结清额必须大于 0"));
    }
    if (!isDate(dto.text(QStringLiteral("agreedRepaymentDate")))) {
        dto.refuse(QStringLiteral("agreedRepaymentDate"));
    }
    const qint64 instalments = dto.integer(QStringLiteral("instalmentCount"));
    if (instalments < 1 || instalments > mostInstalments) {
        dto.refuse(QStringLiteral("instalmentCount"));
    }
    const qint64 day = dto.integer(QStringLiteral("instalmentDate"));
    if (day < 1 || day > 31) {
        dto.refuse(QStringLiteral("instalmentDate"));
    }
    const QString mode = dto.text(QStringLiteral("repaymentMode"));
    if (mode != QLatin1String("1") && mode != QLatin1String("2")) {
        dto.refuse(QStringLiteral("repaymentMode"));
    }
    dto.text(QStringLiteral("repaymentCompanyName"));
}

// A repayment update: amount, date, how it was paid, payee.
void readRepayment(JsonBody &dto) {
    if (dto.number(QStringLiteral("repaymentAmount")) <= 0.0) {
        dto.refuse(QStringLiteral("repaymentAmount"), QStringLiteral("还款金额必须大于 0"));
    }
    if (!isDate(dto.text(QStringLiteral("repaymentDate")))) {
        dto.refuse(QStringLiteral("repaymentDate"));
    }
    if (!paymentModes.contains(dto.text(QStringLiteral("paymentMode")))) {
        dto.refuse(QStringLiteral("paymentMode"));
    }
    dto.nullableText(QStringLiteral("paymentBankCardNo"));
    dto.text(QStringLiteral("repaymentCompanyName"));
}

// Proof files name a stored file each.
void readAnnexes(JsonBody &body, const QJsonArray &annexes, bool required) {
    for (const QJsonValue &annex : annexes) {
        JsonBody file(annex.toObject(), QStringLiteral("proveAnnexList"));
        if (!annex.isObject()) {
            body.refuse(QStringLiteral("proveAnnexList"), QStringLiteral("参数格式不正确：proveAnnexList"));
        }
        file.text(QStringLiteral("fileId"));
        file.nullableText(QStringLiteral("fileName"));
        body.adopt(file);
    }
    if (required && annexes.isEmpty()) {
        body.refuse(QStringLiteral("proveAnnexList"), QStringLiteral("请上传还款凭证"));
    }
}

DevResponse submit(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    JsonBody body = JsonBody::of(request);
    CaseWorkflow::Update update;
    update.caseId = body.text(QStringLiteral("caseId"));
    update.companyId = body.text(QStringLiteral("lawyerCoId"));
    body.optionalText(QStringLiteral("caseNo"));
    body.optionalText(QStringLiteral("lawyerId"));
    body.optionalText(QStringLiteral("lawyerName"));
    body.optionalText(QStringLiteral("lawyerCoName"));
    const qint64 type = body.integer(QStringLiteral("submitType"));
    if (body.isValid() && type != agreementType && type != repaymentType) {
        body.refuse(QStringLiteral("submitType"));
    }
    JsonBody dto = body.child(QStringLiteral("repaymentInfoDto"));
    if (body.isValid() && type == agreementType) {
        readAgreement(dto);
    } else if (body.isValid()) {
        readRepayment(dto);
    }
    body.adopt(dto);
    update.annexes = body.array(QStringLiteral("proveAnnexList"));
    if (body.isValid()) {
        readAnnexes(body, update.annexes, type == repaymentType);
    }
    if (!body.isValid()) {
        return body.badRequest();
    }
    update.stage = type == agreementType ? QStringLiteral("381") : QStringLiteral("383");
    update.repayment = dto.object();
    return workflow.submit(callerOf(request, stores), update);
}

DevResponse cancel(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    const QString caseId = request.param(QStringLiteral("caseId"));
    const QString stage = request.param(QStringLiteral("caseStage"));
    if (caseId.isEmpty() || stage.isEmpty()) {
        return JsonBody::badRequest(QStringLiteral("缺少参数：") +
                                    (caseId.isEmpty() ? QStringLiteral("caseId") : QStringLiteral("caseStage")));
    }
    return workflow.cancel(callerOf(request, stores), lastSegment(request), caseId, stage);
}

// The updates of a case within the organization, newest first.
DevResponse history(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    const QString companyId = request.param(QStringLiteral("lawyerCoId"));
    if (companyId.isEmpty()) {
        return JsonBody::badRequest(QStringLiteral("缺少参数：lawyerCoId"));
    }
    if (!callerOf(request, stores).isMember(companyId) || !workflow.caseOfCompany(lastSegment(request), companyId)) {
        return CaseWorkflow::caseNotFound();
    }
    QJsonArray reviews;
    for (const CaseReviewStore::Row &row : stores.caseReviews.ofCase(lastSegment(request))) {
        if (row.companyId == companyId) {
            reviews.append(CaseJson::reviewOf(row, request.origin));
        }
    }
    return DevResponse::ok(reviews);
}

DevResponse review(const DevRequest &request, DevStores &stores) {
    const std::optional<CaseReviewStore::Row> row = stores.caseReviews.byId(lastSegment(request));
    if (!row || !callerOf(request, stores).isMember(row->companyId)) {
        return CaseWorkflow::reviewNotFound();
    }
    return DevResponse::ok(CaseJson::reviewOf(*row, request.origin));
}

// The organization's updates; staff see their own.
DevResponse reviewList(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    body.optionalNumber(QStringLiteral("pageNumber"));
    body.optionalNumber(QStringLiteral("pageSize"));
    JsonBody search = body.child(QStringLiteral("searchExample"));
    CaseReviewStore::Query query;
    query.companyId = search.text(QStringLiteral("lawyerCoId"));
    query.status = search.optionalText(QStringLiteral("reviewStatus"));
    if (!query.status.isEmpty() && !reviewCodes.contains(query.status)) {
        search.refuse(QStringLiteral("reviewStatus"));
    }
    query.debtorName = search.optionalText(QStringLiteral("debtorName"));
    body.adopt(search);
    if (!body.isValid()) {
        return body.badRequest();
    }
    const CaseCaller caller = callerOf(request, stores);
    if (!caller.isMember(query.companyId)) {
        return CaseWorkflow::notMember();
    }
    if (!caller.isAdministrator(query.companyId)) {
        query.submitterId = caller.userId();
    }
    const Paging paging = Paging::fromBody(body.object());
    QJsonArray content;
    for (const CaseReviewStore::Row &row : stores.caseReviews.list(query, paging)) {
        content.append(CaseJson::reviewItemOf(row));
    }
    return DevResponse::ok(Paging::page(content, stores.caseReviews.count(query)));
}

DevResponse reviewCounts(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const QString companyId = body.text(QStringLiteral("lawyerCoId"));
    body.optionalText(QStringLiteral("role"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    const CaseCaller caller = callerOf(request, stores);
    if (!caller.isMember(companyId)) {
        return CaseWorkflow::notMember();
    }
    const QString submitterId = caller.isAdministrator(companyId) ? QString() : caller.userId();
    QJsonObject counts;
    const QMap<QString, qint64> byStatus = stores.caseReviews.countsByStatus(companyId, submitterId);
    for (auto it = byStatus.begin(); it != byStatus.end(); ++it) {
        counts.insert(it.key(), it.value());
    }
    return DevResponse::ok(counts);
}

}  // namespace

void install(DevRouter &router, DevStores &stores, std::shared_ptr<CaseWorkflow> workflow) {
    using Access = DevRouter::Access;
    const QString base = QStringLiteral("/order-service/personMediate/");
    router.add("POST", base + QStringLiteral("submit"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return submit(request, stores, *workflow); });
    router.add("PUT", base + QStringLiteral("cancelSubmit/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return cancel(request, stores, *workflow); });
    router.add("GET", base + QStringLiteral("findRecordByCaseId/"), Access::signedIn,
               [&stores, workflow](const DevRequest &request) { return history(request, stores, *workflow); });
    router.add("GET", QStringLiteral("/order-service/caseReviewRecord/findById/"), Access::signedIn,
               [&stores](const DevRequest &request) { return review(request, stores); });
    router.add("POST", base + QStringLiteral("review/findPage"), Access::signedIn,
               [&stores](const DevRequest &request) { return reviewList(request, stores); });
    router.add("POST", base + QStringLiteral("findReviewCondition"), Access::signedIn,
               [&stores](const DevRequest &request) { return reviewCounts(request, stores); });
}

}  // namespace MediateRoutes
