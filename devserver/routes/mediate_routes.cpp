/*
 * Handles the updates mediators submit on cases, and the reviews of those updates. submit reads
 * the body through JsonBody into a CaseWorkflow::Update, built from either an agreement or a
 * repayment DTO plus deduplicated proof file ids, and passes it to the shared CaseWorkflow with a
 * DevCaller built from the request and stores. Cancelling, a case's history and one review ask the
 * workflow whether the caller may see the case or review. The list and the counts filter
 * CaseReviewStore by organization and by the submitter filter from ownWorkOnly. Validation reads
 * every field, lets refuse mark problems, checks isValid and then answers badRequest.
 */
#include "routes/mediate_routes.h"

#include "case_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "paged_search.h"
#include "routes/case_json.h"
#include "storage/case_money.h"
#include "storage/dev_stores.h"

#include <QDate>

#include <memory>

namespace MediateRoutes {

namespace {

// The only two accepted values of "submitType"; any other value is refused.
constexpr qint64 agreementType = 1;
constexpr qint64 repaymentType = 2;
// The accepted instalment count runs from 1 to this value, inclusive.
constexpr qint64 mostInstalments = 100;
// Measured in QString code units by size().
constexpr qsizetype longestAccount = 40;

// The review status codes accepted as a list filter.
const QStringList reviewCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
// The accepted "paymentMode" codes of a repayment.
const QStringList paymentModes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5")};

// An absent optional field is stored as a JSON null, so the key is present in every stored update.
QJsonValue textOrNull(const std::optional<QString> &text) { return text ? QJsonValue(*text) : QJsonValue(); }

// A date "yyyy-MM-dd".
QString dateOf(JsonBody &dto, const QString &key) {
    const QString text = dto.text(key);
    // A text that is not a real ISO calendar date, such as the 30th of February, is refused but
    // still returned. Callers must check isValid before they use it.
    if (!QDate::fromString(text, Qt::ISODate).isValid()) {
        dto.refuse(key);
    }
    return text;
}

// The payee of an update, which both kinds name.
QJsonObject payeeOf(JsonBody &dto) {
    return QJsonObject{
        {QStringLiteral("repaymentCompanyId"), textOrNull(dto.nullableText(QStringLiteral("repaymentCompanyId")))},
        {QStringLiteral("repaymentCompanyName"), dto.text(QStringLiteral("repaymentCompanyName"))},
        {QStringLiteral("repaymentChannel"), textOrNull(dto.nullableText(QStringLiteral("repaymentChannel")))}};
}

// The agreement of an agreement update: amount, deadline, instalments and payee.
QJsonObject readAgreement(JsonBody &dto, qint64 *amountFen) {
    *amountFen = dto.money(QStringLiteral("agreedRepaymentAmount"), QStringLiteral("协议结清额"));
    const QString deadline = dateOf(dto, QStringLiteral("agreedRepaymentDate"));
    const qint64 instalments = dto.integer(QStringLiteral("instalmentCount"));
    // For example, 0 and 101 are refused, while 1 and 100 pass.
    if (instalments < 1 || instalments > mostInstalments) {
        dto.refuse(QStringLiteral("instalmentCount"));
    }
    const qint64 day = dto.integer(QStringLiteral("instalmentDate"));
    // Only the range is checked, not the month, so 31 passes for any month.
    if (day < 1 || day > 31) {
        dto.refuse(QStringLiteral("instalmentDate"));
    }
    const QString mode = dto.text(QStringLiteral("repaymentMode"));
    // An agreement accepts only "1" or "2", a narrower set than a repayment's paymentModes.
    if (mode != QLatin1String("1") && mode != QLatin1String("2")) {
        dto.refuse(QStringLiteral("repaymentMode"));
    }
    QJsonObject agreement = payeeOf(dto);
    // The amount is stored as CaseMoney::yuan of the parsed fen, not as the text the client sent.
    agreement.insert(QStringLiteral("agreedRepaymentAmount"), CaseMoney::yuan(*amountFen));
    agreement.insert(QStringLiteral("agreedRepaymentDate"), deadline);
    agreement.insert(QStringLiteral("instalmentCount"), instalments);
    agreement.insert(QStringLiteral("instalmentDate"), day);
    agreement.insert(QStringLiteral("repaymentMode"), mode);
    return agreement;
}

// A repayment update: amount, date, how it was paid, payee.
QJsonObject readRepayment(JsonBody &dto, qint64 *amountFen) {
    *amountFen = dto.money(QStringLiteral("repaymentAmount"), QStringLiteral("还款金额"));
    const QString date = dateOf(dto, QStringLiteral("repaymentDate"));
    const QString mode = dto.text(QStringLiteral("paymentMode"));
    if (!paymentModes.contains(mode)) {
        dto.refuse(QStringLiteral("paymentMode"));
    }
    const std::optional<QString> account = dto.nullableText(QStringLiteral("paymentBankCardNo"));
    // A null or absent account passes; only a present text longer than 40 is refused.
    if (account && account->size() > longestAccount) {
        dto.refuse(QStringLiteral("paymentBankCardNo"));
    }
    QJsonObject repayment = payeeOf(dto);
    repayment.insert(QStringLiteral("repaymentAmount"), CaseMoney::yuan(*amountFen));
    repayment.insert(QStringLiteral("repaymentDate"), date);
    repayment.insert(QStringLiteral("paymentMode"), mode);
    repayment.insert(QStringLiteral("paymentBankCardNo"), textOrNull(account));
    return repayment;
}

// Proof files name a stored file each; what else the client writes about them is the file store's.
QStringList fileIdsOf(JsonBody &body, bool required) {
    QStringList fileIds;
    for (const QJsonValue &annex : body.array(QStringLiteral("proveAnnexList"))) {
        // A child JsonBody reads the element. Its refusals reach `body` through adopt below.
        JsonBody file(annex.toObject(), QStringLiteral("proveAnnexList"));
        // An element that is not an object gets a format refusal on the whole list.
        if (!annex.isObject()) {
            body.refuse(QStringLiteral("proveAnnexList"), QStringLiteral("参数格式不正确：proveAnnexList"));
        }
        const QString fileId = file.text(QStringLiteral("fileId"));
        body.adopt(file);
        // Repeated file ids are kept once, in first-seen order. Example: ["f1","f2","f1"] becomes
        // ["f1","f2"].
        if (!fileIds.contains(fileId)) {
            fileIds.append(fileId);
        }
    }
    // The missing-proof refusal is added only when nothing else is wrong, and only when proof is
    // required.
    if (required && body.isValid() && fileIds.isEmpty()) {
        body.refuse(QStringLiteral("proveAnnexList"), QStringLiteral("请上传还款凭证"));
    }
    return fileIds;
}

DevResponse submit(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    JsonBody body = JsonBody::of(request);
    CaseWorkflow::Update update;
    update.caseId = body.text(QStringLiteral("caseId"));
    update.companyId = body.text(QStringLiteral("lawyerCoId"));
    // These keys are read only so that JsonBody checks them; their values never reach the update.
    body.optionalText(QStringLiteral("caseNo"));
    body.optionalText(QStringLiteral("lawyerId"));
    body.optionalText(QStringLiteral("lawyerName"));
    body.optionalText(QStringLiteral("lawyerCoName"));
    const qint64 type = body.integer(QStringLiteral("submitType"));
    // The type is checked only while the body is still valid, so a missing or ill-typed submitType
    // does not get a second refusal.
    if (body.isValid() && type != agreementType && type != repaymentType) {
        body.refuse(QStringLiteral("submitType"));
    }
    // The child is always taken so that adopt can merge its refusals. Its readers run only when
    // the outer body is valid, so `type` is then one of the two known values.
    JsonBody dto = body.child(QStringLiteral("repaymentInfoDto"));
    if (body.isValid()) {
        update.repayment =
            type == agreementType ? readAgreement(dto, &update.amountFen) : readRepayment(dto, &update.amountFen);
    }
    // Merges the DTO's refusals into `body`, so the single isValid check below covers both.
    body.adopt(dto);
    if (body.isValid()) {
        // Proof files are read only when everything before them passed, and they are required only
        // for repayments.
        update.fileIds = fileIdsOf(body, type == repaymentType);
    }
    if (!body.isValid()) {
        return body.badRequest();
    }
    // Agreements and repayments get different stage codes.
    update.stage = type == agreementType ? QStringLiteral("381") : QStringLiteral("383");
    return workflow.submit(DevCaller::of(request, stores), update);
}

// The update is the one of the path; the case and stage, when named, must be its own.
DevResponse cancel(const DevRequest &request, DevStores &stores, CaseWorkflow &workflow) {
    // The path tail is the update's id. caseId and caseStage come from the query and may be empty;
    // the workflow compares them.
    return workflow.cancel(DevCaller::of(request, stores), request.pathTail(), request.param(QStringLiteral("caseId")),
                           request.param(QStringLiteral("caseStage")));
}

// The updates of a case within the organization, newest first.
DevResponse history(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    const QString companyId = request.param(QStringLiteral("lawyerCoId"));
    if (companyId.isEmpty()) {
        return JsonBody::badRequest(QStringLiteral("缺少参数：lawyerCoId"));
    }
    // A case the caller cannot list in this organization gets the same not-found answer as a
    // missing case.
    if (!workflow.listedCase(DevCaller::of(request, stores), request.pathTail(), companyId)) {
        return CaseWorkflow::caseNotFound();
    }
    QJsonArray reviews;
    // ofCase returns the case's updates from every organization; only the requested organization's
    // updates are kept.
    for (const CaseReviewStore::Row &row : stores.caseReviews.ofCase(request.pathTail())) {
        if (row.companyId == companyId) {
            reviews.append(CaseJson::reviewOf(row, request.origin));
        }
    }
    return DevResponse::ok(reviews);
}

DevResponse review(const DevRequest &request, DevStores &stores, const CaseWorkflow &workflow) {
    const std::optional<CaseReviewStore::Row> row =
        workflow.listedReview(DevCaller::of(request, stores), request.pathTail());
    return row ? DevResponse::ok(CaseJson::reviewOf(*row, request.origin)) : CaseWorkflow::reviewNotFound();
}

// The organization's updates; staff see their own.
DevResponse reviewList(const DevRequest &request, DevStores &stores) {
    PagedSearch paged = PagedSearch::of(request);
    JsonBody &search = paged.search;
    CaseReviewStore::Query query;
    query.companyId = search.text(QStringLiteral("lawyerCoId"));
    query.status = search.optionalCode(QStringLiteral("reviewStatus"), reviewCodes);
    query.debtorName = search.optionalText(QStringLiteral("debtorName"));
    if (!search.isValid()) {
        return search.badRequest();
    }
    const DevCaller caller = DevCaller::of(request, stores);
    // Membership is checked before any row is read.
    if (!caller.isMember(query.companyId)) {
        return CaseWorkflow::notMember();
    }
    // The same submitter filter narrows both the rows and the count, so the page total matches
    // what the caller may see.
    query.submitterId = caller.ownWorkOnly(query.companyId);
    QJsonArray content;
    for (const CaseReviewStore::Row &row : stores.caseReviews.list(query, paged.paging)) {
        content.append(CaseJson::reviewItemOf(row));
    }
    return DevResponse::ok(Paging::page(content, stores.caseReviews.count(query)));
}

DevResponse reviewCounts(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const QString companyId = body.text(QStringLiteral("lawyerCoId"));
    // "role" is accepted but plays no part in the counts.
    body.optionalText(QStringLiteral("role"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    const DevCaller caller = DevCaller::of(request, stores);
    if (!caller.isMember(companyId)) {
        return CaseWorkflow::notMember();
    }
    QJsonObject counts;
    // Each status key of the map becomes a JSON key with its count.
    const QMap<QString, qint64> byStatus = stores.caseReviews.countsByStatus(companyId, caller.ownWorkOnly(companyId));
    for (auto it = byStatus.begin(); it != byStatus.end(); ++it) {
        counts.insert(it.key(), it.value());
    }
    return DevResponse::ok(counts);
}

}  // namespace

// Each lambda holds a copy of the shared_ptr, which keeps the workflow alive as long as the
// routes. `stores` is captured by reference and must outlive the router.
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
               [&stores, workflow](const DevRequest &request) { return review(request, stores, *workflow); });
    router.add("POST", base + QStringLiteral("review/findPage"), Access::signedIn,
               [&stores](const DevRequest &request) { return reviewList(request, stores); });
    router.add("POST", base + QStringLiteral("findReviewCondition"), Access::signedIn,
               [&stores](const DevRequest &request) { return reviewCounts(request, stores); });
}

}  // namespace MediateRoutes
