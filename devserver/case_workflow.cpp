/*
 * Implements the case workflow over the case and review stores: the operations that change cases
 * read rows, run their checks in a fixed order and save only after all pass. An update goes
 * through submit into a review row under review, and a repayment also enters the case's agreement
 * at once. Cancel or decide later settle that review, and an approval applies it to the case
 * through approve and approveRepayment. Amounts are compared and summed in integer fen and written
 * back as yuan. After each review change, markReviewing rebuilds the case's isReviewing flag from
 * the review store.
 */
#include "case_workflow.h"

#include "dev_caller.h"
#include "json_body.h"
#include "storage/case_agreement.h"
#include "storage/case_money.h"
#include "storage/file_store.h"
#include "storage/organization_store.h"
#include "storage/session_store.h"
#include "storage/subsidy_rule.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

// Stage and review-status codes as stored in the records and compared as strings; each status is
// written both to the review row and to its JSON record.
const QString agreementStage = QStringLiteral("381");
const QString repaymentStage = QStringLiteral("383");
const QString delayStage = QStringLiteral("385");
const QString completedStage = QStringLiteral("391");
const QString underReview = QStringLiteral("0");
const QString passed = QStringLiteral("1");
const QString rejected = QStringLiteral("2");
const QString cancelled = QStringLiteral("3");

// 60 * 1000 ms makes the sweep run once a minute; new cases get a reclaim deadline this many
// months after the store's date.
constexpr int deadlineCheckMs = 60 * 1000;
constexpr int monthsToDeadline = 3;

// Reads a yuan amount as a double and converts it through CaseMoney::fen, so sums and comparisons
// below work in integer fen; a missing key is read as 0.0 before conversion.
qint64 fenOf(const QJsonObject &record, const char *key) {
    return CaseMoney::fen(record.value(QLatin1String(key)).toDouble());
}

// Adds the subsidy SubsidyRule computes for the node, from the case's rule and delegation amount,
// to the running subsidiesReceived total, summing in fen before writing yuan back.
void addSubsidy(QJsonObject &record, SubsidyRule::Node node) {
    const QJsonObject rule = record.value(QStringLiteral("mediateRuleEntity")).toObject();
    const qint64 subsidy = SubsidyRule::subsidyFen(rule, node, fenOf(record, "delegationAmount"));
    record.insert(QStringLiteral("subsidiesReceived"), CaseMoney::yuan(fenOf(record, "subsidiesReceived") + subsidy));
}

// Checked in approveRepayment before the current repayment is marked passed, so it tells whether
// an earlier repayment was already approved.
bool hasApprovedRepayment(const QJsonObject &agreement) {
    const QJsonArray records = agreement.value(QStringLiteral("repaymentRecordList")).toArray();
    return std::any_of(records.begin(), records.end(), [](const QJsonValue &record) {
        return record.toObject().value(QStringLiteral("reviewStatus")).toString() == passed;
    });
}

// Business refusals default to code 500; callers pass 403 or 404 for permission and missing
// records.
DevResponse refused(const QString &message, int code = 500) { return DevResponse::fail(message, code); }

}  // namespace

CaseWorkflow::CaseWorkflow(CaseStore &cases, CaseReviewStore &reviews, const OrganizationStore &organizations,
                           const SessionStore &sessions, const FileStore &files)
    : cases_(cases), reviews_(reviews), organizations_(organizations), sessions_(sessions), files_(files) {}

// One sweep runs immediately, so cases already overdue at start-up are reclaimed without waiting a
// minute.
void CaseWorkflow::startDeadlineChecks() {
    reclaimOverdue();
    QObject::connect(&deadlineTimer_, &QTimer::timeout, &deadlineTimer_, [this] { reclaimOverdue(); });
    deadlineTimer_.start(deadlineCheckMs);
}

// Time stamps follow the store's clock, which setClock can override.
QString CaseWorkflow::now() const { return cases_.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

DevResponse CaseWorkflow::caseNotFound() { return refused(QStringLiteral("案件不存在"), 404); }

DevResponse CaseWorkflow::reviewNotFound() { return refused(QStringLiteral("审核记录不存在"), 404); }

DevResponse CaseWorkflow::notMember() { return refused(QStringLiteral("您不是该机构的成员"), 403); }

// Visibility is checked against this one company only, so a case held by another organization
// answers as not found rather than forbidden.
std::optional<CaseStore::Row> CaseWorkflow::caseOfCompany(const QString &caseId, const QString &companyId) const {
    const std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
    if (!row || !cases_.isVisibleTo(*row, QStringList{companyId})) {
        return std::nullopt;
    }
    return row;
}

std::optional<CaseStore::Row> CaseWorkflow::listedCase(const DevCaller &caller, const QString &caseId,
                                                       const QString &companyId) const {
    // An explicit company the caller is not a member of hides the case; an empty company means all
    // of the caller's organizations.
    if (!companyId.isEmpty() && !caller.isMember(companyId)) {
        return std::nullopt;
    }
    const QStringList companyIds = companyId.isEmpty() ? caller.companyIds() : QStringList{companyId};
    const std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
    if (!row || !cases_.isVisibleTo(*row, companyIds)) {
        return std::nullopt;
    }
    // Cases outside mediation need only the visibility check; a case in mediation must also pass
    // seesWorkOf for its company and mediator.
    if (row->group == CaseStore::doing && !caller.seesWorkOf(row->companyId, row->mediatorId)) {
        return std::nullopt;
    }
    return row;
}

std::optional<CaseReviewStore::Row> CaseWorkflow::listedReview(const DevCaller &caller, const QString &reviewId) const {
    // A review seesWorkOf rejects and a missing one both give nullopt, so callers cannot tell them
    // apart.
    const std::optional<CaseReviewStore::Row> review = reviews_.byId(reviewId);
    if (!review || !caller.seesWorkOf(review->companyId, review->submitterId)) {
        return std::nullopt;
    }
    return review;
}

// Takes rows by record id, not case id. A row qualifies when it is offered to the company or
// already belongs to it; the second loop runs only after every row passed, so one bad id leaves
// all rows unchanged.
DevResponse CaseWorkflow::take(const DevCaller &caller, const QStringList &recordIds, const QString &companyId) {
    if (!caller.isMember(companyId)) {
        return notMember();
    }
    QList<CaseStore::Row> taken;
    for (const QString &recordId : recordIds) {
        const std::optional<CaseStore::Row> row = cases_.byId(recordId);
        const bool offered = row && cases_.isOfferedTo(row->caseId, companyId);
        if (!row || (!offered && row->companyId != companyId)) {
            return caseNotFound();
        }
        // Only pending rows can be taken; the message depends on whether this company already
        // holds the row.
        if (row->group != CaseStore::pending) {
            return refused(row->companyId == companyId ? QStringLiteral("该案件已被接单")
                                                       : QStringLiteral("该案件已被其他机构接单"));
        }
        taken.append(*row);
    }
    for (CaseStore::Row &row : taken) {
        row.group = CaseStore::doing;
        row.companyId = companyId;
        row.mediatorId = caller.userId();
        row.mediatorName = caller.userName();
        // Taking clears any recycleTime to null as the row enters mediation under the caller.
        row.record.insert(QStringLiteral("recycleTime"), QJsonValue(QJsonValue::Null));
        cases_.save(row);
    }
    return DevResponse::ok();
}

DevResponse CaseWorkflow::giveBack(const DevCaller &caller, const QStringList &caseIds) {
    QList<CaseStore::Row> returned;
    for (const QString &caseId : caseIds) {
        const std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
        if (!row || !cases_.isVisibleTo(*row, caller.companyIds())) {
            return caseNotFound();
        }
        if (row->group != CaseStore::doing) {
            return refused(QStringLiteral("只能退回调解中的案件"));
        }
        // The case's own mediator and any administrator of the holding organization may give it
        // back.
        if (row->mediatorId != caller.userId() && !caller.isAdministrator(row->companyId)) {
            return refused(QStringLiteral("只能退回自己承办的案件"), 403);
        }
        returned.append(*row);
    }
    for (CaseStore::Row &row : returned) {
        // The offer uses the companyId before it is cleared, so the case goes back on offer to the
        // organization that gave it back; the row is then pending with no holder or mediator.
        cases_.offer(row.caseId, row.companyId);
        row.group = CaseStore::pending;
        row.companyId.clear();
        row.mediatorId.clear();
        row.mediatorName.clear();
        cases_.save(row);
    }
    return DevResponse::ok();
}

DevResponse CaseWorkflow::handOn(const DevCaller &caller, const QStringList &caseIds, const QString &mediatorId) {
    // The new mediator is looked up once; an unknown id fails at the first case, after its
    // visibility, administrator and group checks.
    const std::optional<QJsonObject> mediator = sessions_.userById(mediatorId);
    QList<CaseStore::Row> handed;
    for (const QString &caseId : caseIds) {
        const std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
        if (!row || !cases_.isVisibleTo(*row, caller.companyIds())) {
            return caseNotFound();
        }
        if (!caller.isAdministrator(row->companyId)) {
            return refused(QStringLiteral("仅管理员可以转派案件"), 403);
        }
        if (row->group != CaseStore::doing) {
            return refused(QStringLiteral("只能转派调解中的案件"));
        }
        // Checked per case, since the listed cases may belong to different organizations.
        if (!mediator || !organizations_.isMember(row->companyId, mediatorId)) {
            return refused(QStringLiteral("该调解员不是本机构成员"));
        }
        handed.append(*row);
    }
    for (CaseStore::Row &row : handed) {
        row.mediatorId = mediatorId;
        row.mediatorName = mediator->value(QStringLiteral("employeeName")).toString();
        cases_.save(row);
    }
    return DevResponse::ok();
}

DevResponse CaseWorkflow::updateRemark(const DevCaller &caller, const QString &caseId, const QString &companyId,
                                       const std::optional<QString> &recordId, const QString &content) {
    DevResponse refusal;
    std::optional<CaseStore::Row> row = workableCase(caller, caseId, companyId, &refusal);
    if (!row) {
        return refusal;
    }
    const QJsonObject current = row->record.value(QStringLiteral("mediateRecord")).toObject();
    const QString currentId = current.value(QStringLiteral("id")).toString();
    // An absent or empty recordId edits whatever record is there; a non-empty one must match the
    // stored record's id.
    if (recordId && !recordId->isEmpty() && *recordId != currentId) {
        return DevResponse::envelope(400, 400, QStringLiteral("调解记录不存在"), QJsonValue());
    }
    // Each case keeps one mediation record: its id stays, and a first remark gets "mr" followed by
    // the case id, e.g. case c7 gets mrc7.
    row->record.insert(
        QStringLiteral("mediateRecord"),
        QJsonObject{{QStringLiteral("id"), currentId.isEmpty() ? QStringLiteral("mr") + caseId : currentId},
                    {QStringLiteral("content"), content}});
    cases_.save(*row);
    return DevResponse::ok();
}

// Checks membership, then that the company holds the case, then that it is in mediation, then
// mediator or administrator. The refusal is written through the pointer only on failure, so
// callers must pass a valid one.
std::optional<CaseStore::Row> CaseWorkflow::workableCase(const DevCaller &caller, const QString &caseId,
                                                         const QString &companyId, DevResponse *refusal) const {
    if (!caller.isMember(companyId)) {
        *refusal = notMember();
        return std::nullopt;
    }
    std::optional<CaseStore::Row> row = caseOfCompany(caseId, companyId);
    if (!row) {
        *refusal = caseNotFound();
        return std::nullopt;
    }
    if (row->group != CaseStore::doing) {
        *refusal = refused(QStringLiteral("案件不在调解中"));
        return std::nullopt;
    }
    if (row->mediatorId != caller.userId() && !caller.isAdministrator(companyId)) {
        *refusal = refused(QStringLiteral("只能处理自己承办的案件"), 403);
        return std::nullopt;
    }
    return row;
}

std::optional<DevResponse> CaseWorkflow::refuseUpdate(const CaseStore::Row &row, const Update &update) const {
    // Only one update per stage may be under review at a time.
    if (reviews_.hasUnderReview(row.caseId, update.stage)) {
        return refused(QStringLiteral("该案件已有同类更新正在审核中，请勿重复提交"));
    }
    const bool hasAgreement = row.record.value(QStringLiteral("repaymentInfo")).isObject();
    // An agreement needs no existing repaymentInfo and may not exceed remainingMediationAmount;
    // any other stage needs the agreement and may not exceed what it leaves unpaid. E.g. with
    // 50000 fen remaining, 50000 passes and 50001 is refused.
    if (update.stage == agreementStage) {
        if (hasAgreement) {
            return refused(QStringLiteral("该案件已达成还款协议"));
        }
        if (update.amountFen > fenOf(row.record, "remainingMediationAmount")) {
            return refused(QStringLiteral("协议结清额不能超过剩余调解金额"));
        }
        return std::nullopt;
    }
    if (!hasAgreement) {
        return refused(QStringLiteral("请先提交还款协议并通过审核"));
    }
    const QJsonObject agreement = row.record.value(QStringLiteral("repaymentInfo")).toObject();
    if (update.amountFen > CaseAgreement::remainingFen(agreement)) {
        return refused(QStringLiteral("还款金额超过剩余未还金额"));
    }
    return std::nullopt;
}

// Files a case has: its documents, the proofs of its repayments and those of its updates.
QSet<QString> CaseWorkflow::filesOfCase(const CaseStore::Row &row) const {
    QSet<QString> fileIds;
    const auto addFiles = [&fileIds](const QJsonArray &files) {
        for (const QJsonValue &file : files) {
            fileIds.insert(file.toObject().value(QStringLiteral("fileId")).toString());
        }
    };
    addFiles(row.record.value(QStringLiteral("annexes")).toArray());
    const QJsonObject agreement = row.record.value(QStringLiteral("repaymentInfo")).toObject();
    // certificateUrl holds file ids joined by ';' with empty pieces skipped, so "a;;b" gives a and
    // b.
    for (const QJsonValue &record : agreement.value(QStringLiteral("repaymentRecordList")).toArray()) {
        const QString ids = record.toObject().value(QStringLiteral("certificateUrl")).toString();
        for (const QString &fileId : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            fileIds.insert(fileId);
        }
    }
    for (const CaseReviewStore::Row &review : reviews_.ofCase(row.caseId)) {
        // Only reviews from the organization now holding the case count, so files from an earlier
        // holder's updates cannot be reused.
        if (review.companyId == row.companyId) {
            addFiles(review.record.value(QStringLiteral("annexEntityList")).toArray());
        }
    }
    return fileIds;
}

std::optional<QJsonArray> CaseWorkflow::proofFiles(const DevCaller &caller, const CaseStore::Row &row,
                                                   const Update &update, DevResponse *refusal) const {
    // Agreement proofs get subtype 301 and every other stage 302, all with type 3.
    const QString subtype = update.stage == agreementStage ? QStringLiteral("301") : QStringLiteral("302");
    std::optional<QSet<QString>> caseFiles;  // read once, for the first file that is not the caller's
    // A file the caller uploaded is always accepted; any other file must already belong to the
    // case, whose file set is built at most once per call.
    const auto usable = [&](const FileStore::StoredFile &file, const QString &fileId) {
        if (file.ownerId == caller.userId()) {
            return true;
        }
        if (!caseFiles) {
            caseFiles = filesOfCase(row);
        }
        return caseFiles->contains(fileId);
    };
    QJsonArray annexes;
    for (const QString &fileId : update.fileIds) {
        const std::optional<FileStore::StoredFile> file = files_.find(fileId);
        // The first unknown or unusable id refuses the whole submission with a bad request that
        // names it.
        if (!file || !usable(*file, fileId)) {
            *refusal = JsonBody::badRequest(QStringLiteral("附件不存在：") + fileId);
            return std::nullopt;
        }
        // The annex is rebuilt from the stored file record, not from client data, with type and
        // subtype overwritten.
        QJsonObject annex = file->record;
        annex.insert(QStringLiteral("type"), QStringLiteral("3"));
        annex.insert(QStringLiteral("subtype"), subtype);
        annexes.append(annex);
    }
    return annexes;
}

DevResponse CaseWorkflow::submit(const DevCaller &caller, const Update &update) {
    DevResponse refusal;
    // Nothing is written until the case, proof and update checks all pass.
    std::optional<CaseStore::Row> row = workableCase(caller, update.caseId, update.companyId, &refusal);
    if (!row) {
        return refusal;
    }
    const std::optional<QJsonArray> annexes = proofFiles(caller, *row, update, &refusal);
    if (!annexes) {
        return refusal;
    }
    if (const std::optional<DevResponse> refusedUpdate = refuseUpdate(*row, update)) {
        return *refusedUpdate;
    }
    // The submitted values keep their keys, but caseId and caseNo are overwritten from the case
    // row.
    QJsonObject submitted = update.repayment;
    submitted.insert(QStringLiteral("caseId"), row->caseId);
    submitted.insert(QStringLiteral("caseNo"), row->record.value(QStringLiteral("caseNo")));
    const bool agreement = update.stage == agreementStage;
    CaseReviewStore::Row review;
    review.caseId = row->caseId;
    review.companyId = update.companyId;
    review.submitterId = caller.userId();
    review.stage = update.stage;
    review.status = underReview;
    review.debtorName = row->debtorName;
    // An agreement is stored under repaymentInfo and any other stage under repaymentRecord;
    // approve and approveRepayment read the same keys back.
    review.record =
        QJsonObject{{QStringLiteral("caseId"), row->caseId},
                    {QStringLiteral("caseNo"), row->record.value(QStringLiteral("caseNo"))},
                    {QStringLiteral("caseStage"), update.stage},
                    {QStringLiteral("reviewStatus"), underReview},
                    {QStringLiteral("createTime"), now()},
                    {QStringLiteral("lawyerName"), caller.userName()},
                    {QStringLiteral("debtorName"), row->debtorName},
                    {QStringLiteral("reviewExplain"), QJsonValue()},
                    {QStringLiteral("reviewTime"), QJsonValue()},
                    {QStringLiteral("cancelTime"), QJsonValue()},
                    {agreement ? QStringLiteral("repaymentInfo") : QStringLiteral("repaymentRecord"), submitted},
                    {QStringLiteral("annexEntityList"), *annexes}};
    // The review is inserted before the case changes, so a failed insert leaves the case
    // untouched.
    if (!reviews_.insert(review)) {
        return refused(QStringLiteral("提交失败，请稍后再试"));
    }
    // A repayment also joins the case's agreement at once, under review and tied to the review id,
    // so cancel and decide can later find it through setRecordReview.
    if (!agreement) {
        QJsonObject current = row->record.value(QStringLiteral("repaymentInfo")).toObject();
        CaseAgreement::appendRecord(
            current, CaseAgreement::repaymentRecord(update.amountFen,
                                                    update.repayment.value(QStringLiteral("repaymentDate")).toString(),
                                                    *annexes, underReview, review.id));
        row->record.insert(QStringLiteral("repaymentInfo"), current);
    }
    // Recomputed after the insert, so the new review now sets isReviewing.
    markReviewing(*row);
    cases_.save(*row);
    return DevResponse::ok(review.id);
}

DevResponse CaseWorkflow::cancel(const DevCaller &caller, const QString &reviewId, const QString &caseId,
                                 const QString &stage) {
    std::optional<CaseReviewStore::Row> review = listedReview(caller, reviewId);
    if (!review) {
        return reviewNotFound();
    }
    // Empty caseId or stage skips that comparison.
    if ((!caseId.isEmpty() && review->caseId != caseId) || (!stage.isEmpty() && review->stage != stage)) {
        return JsonBody::badRequest(QStringLiteral("参数与审核记录不符"));
    }
    if (review->status != underReview) {
        return refused(QStringLiteral("该更新已不在审核中，不能取消"));
    }
    // The row column and the JSON record are kept in step here and in decide.
    review->status = cancelled;
    review->record.insert(QStringLiteral("reviewStatus"), cancelled);
    review->record.insert(QStringLiteral("cancelTime"), now());
    // The review is saved before markReviewing, so hasUnderReview no longer counts it when the
    // flag is rebuilt.
    reviews_.save(*review);
    // If the case is gone, the review stays cancelled anyway; repaymentInfo is rewritten only when
    // setRecordReview reports a change.
    if (std::optional<CaseStore::Row> row = cases_.byCaseId(review->caseId)) {
        QJsonObject agreement = row->record.value(QStringLiteral("repaymentInfo")).toObject();
        if (CaseAgreement::setRecordReview(agreement, reviewId, cancelled)) {
            row->record.insert(QStringLiteral("repaymentInfo"), agreement);
        }
        markReviewing(*row);
        cases_.save(*row);
    }
    return DevResponse::ok();
}

// Takes no caller; any state check beyond the review's status happens below.
DevResponse CaseWorkflow::decide(const QString &reviewId, bool approveIt, const QString &reason) {
    std::optional<CaseReviewStore::Row> review = reviews_.byId(reviewId);
    if (!review) {
        return reviewNotFound();
    }
    if (review->status != underReview) {
        return refused(QStringLiteral("该更新已处理"));
    }
    std::optional<CaseStore::Row> row = cases_.byCaseId(review->caseId);
    if (!row) {
        return caseNotFound();
    }
    // Approval needs the case still in mediation with the organization that submitted. A rejection
    // is recorded whatever state the case is in, e.g. after it was given back.
    if (approveIt && (row->group != CaseStore::doing || row->companyId != review->companyId)) {
        return refused(QStringLiteral("案件不在调解中"));
    }
    review->status = approveIt ? passed : rejected;
    review->record.insert(QStringLiteral("reviewStatus"), review->status);
    review->record.insert(QStringLiteral("reviewTime"), now());
    review->record.insert(QStringLiteral("reviewerName"), QStringLiteral("审核专员"));
    if (approveIt) {
        approve(*review, *row);
    } else {
        // An empty reason stores a default explanation.
        review->record.insert(QStringLiteral("reviewExplain"),
                              reason.isEmpty() ? QStringLiteral("审核未通过") : reason);
        QJsonObject agreement = row->record.value(QStringLiteral("repaymentInfo")).toObject();
        if (CaseAgreement::setRecordReview(agreement, reviewId, rejected)) {
            row->record.insert(QStringLiteral("repaymentInfo"), agreement);
        }
    }
    // Saved before markReviewing, so the decided review no longer counts as under review.
    reviews_.save(*review);
    markReviewing(*row);
    cases_.save(*row);
    return DevResponse::ok();
}

void CaseWorkflow::approve(CaseReviewStore::Row &review, CaseStore::Row &row) {
    // Dispatches by stage; any stage other than these three leaves the case unchanged.
    if (review.stage == agreementStage) {
        const QJsonObject update = review.record.value(QStringLiteral("repaymentInfo")).toObject();
        // The agreement is built from a copy of the case record with the project name added, so
        // the case itself gets no projectName; a project not found contributes no name.
        QJsonObject facts = row.record;
        facts.insert(QStringLiteral("projectName"),
                     cases_.project(row.projectId).value_or(QJsonObject()).value(QStringLiteral("projectName")));
        const QJsonObject agreement = CaseAgreement::fromUpdate(facts, update, cases_.now().date());
        row.record.insert(QStringLiteral("repaymentInfo"), agreement);
        // The agreement's proof files replace the case annexes, and filesOfCase then counts them
        // as files of the case.
        row.record.insert(QStringLiteral("annexes"), review.record.value(QStringLiteral("annexEntityList")));
        row.record.insert(QStringLiteral("mediationStatus"), agreementStage);
        row.repaymentStatus = agreement.value(QStringLiteral("repaymentStatus")).toString();
        addSubsidy(row.record, SubsidyRule::Node::agreement);
    } else if (review.stage == repaymentStage) {
        approveRepayment(review, row);
    } else if (review.stage == delayStage) {
        // A delay approval copies delegationEndTime from the review record onto the case.
        row.record.insert(QStringLiteral("delegationEndTime"),
                          review.record.value(QStringLiteral("delegationEndTime")));
    }
}

// A repayment lowers what is left; the last one settles the agreement and completes the case.
void CaseWorkflow::approveRepayment(const CaseReviewStore::Row &review, CaseStore::Row &row) {
    const QJsonObject repayment = review.record.value(QStringLiteral("repaymentRecord")).toObject();
    const qint64 amountFen = fenOf(repayment, "repaymentAmount");
    QJsonObject agreement = row.record.value(QStringLiteral("repaymentInfo")).toObject();
    // Only the first approved repayment earns the repayment subsidy.
    if (!hasApprovedRepayment(agreement)) {
        addSubsidy(row.record, SubsidyRule::Node::repayment);
    }
    CaseAgreement::setRecordReview(agreement, review.id, passed);
    CaseAgreement::applyRepayment(agreement, amountFen, repayment, cases_.now().date());
    // Settled means the agreement leaves 0 fen. Then remainingMediationAmount becomes 0 outright;
    // otherwise it drops by the amount, clamped at 0. E.g. 30000 remaining and 12000 paid gives
    // 18000, while 12000 remaining and 30000 paid gives 0.
    const bool settled = CaseAgreement::remainingFen(agreement) == 0;
    const qint64 remainingFen =
        settled ? 0 : qMax<qint64>(0, fenOf(row.record, "remainingMediationAmount") - amountFen);
    row.record.insert(QStringLiteral("repaymentInfo"), agreement);
    row.record.insert(QStringLiteral("remainingMediationAmount"), CaseMoney::yuan(remainingFen));
    // totalPay accumulates every approved repayment amount.
    row.record.insert(QStringLiteral("totalPay"), CaseMoney::yuan(fenOf(row.record, "totalPay") + amountFen));
    row.record.insert(QStringLiteral("mediationStatus"), settled ? completedStage : repaymentStage);
    row.repaymentStatus = agreement.value(QStringLiteral("repaymentStatus")).toString();
    // A settling repayment moves the case to completed and adds the settlement subsidy, so a first
    // repayment that settles earns both subsidies.
    if (settled) {
        row.group = CaseStore::completed;
        addSubsidy(row.record, SubsidyRule::Node::settlement);
    }
}

// Takes no caller and accepts only cases in mediation.
DevResponse CaseWorkflow::reclaim(const QString &caseId) {
    std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
    if (!row) {
        return caseNotFound();
    }
    if (row->group != CaseStore::doing) {
        return refused(QStringLiteral("只能回收调解中的案件"));
    }
    moveToReclaimed(*row);
    return DevResponse::ok();
}

// Answers whether the store saved the row; the group and recycleTime change in this copy either
// way.
bool CaseWorkflow::moveToReclaimed(CaseStore::Row &row) {
    row.group = CaseStore::reclaimed;
    row.record.insert(QStringLiteral("recycleTime"), now());
    return cases_.save(row);
}

void CaseWorkflow::markReviewing(CaseStore::Row &row) const {
    // Rebuilt from the review store rather than toggled, so it stays correct after submit, cancel
    // and decide.
    const bool reviewing = reviews_.hasUnderReview(row.caseId, agreementStage) ||
                           reviews_.hasUnderReview(row.caseId, repaymentStage) ||
                           reviews_.hasUnderReview(row.caseId, delayStage);
    row.record.insert(QStringLiteral("isReviewing"), reviewing);
}

QStringList CaseWorkflow::reclaimOverdue() {
    QStringList reclaimed;
    // overdueCaseIds decides which cases are overdue; a row not found or not saved is left out of
    // the answer.
    for (const QString &caseId : cases_.overdueCaseIds()) {
        std::optional<CaseStore::Row> row = cases_.byCaseId(caseId);
        if (row && moveToReclaimed(*row)) {
            reclaimed.append(caseId);
        }
    }
    return reclaimed;
}

DevResponse CaseWorkflow::setClock(const std::optional<QDateTime> &now) {
    // The clock changes first, so the sweep and every later now() use the new time.
    cases_.setClock(now);
    return DevResponse::ok(QJsonArray::fromStringList(reclaimOverdue()));
}

std::optional<OrganizationStore::Member> CaseWorkflow::mediatorOf(const NewCases &cases, DevResponse *refusal) const {
    const QList<OrganizationStore::Member> members = organizations_.membersOf(cases.companyId);
    // With a mediatorId, picks the first member with that user id; without one, the first member
    // with role -1 or 0, in the order membersOf returns.
    const auto chosen = std::find_if(members.begin(), members.end(), [&cases](const OrganizationStore::Member &m) {
        return cases.mediatorId ? m.userId == *cases.mediatorId
                                : m.role == QLatin1String("-1") || m.role == QLatin1String("0");
    });
    // No members at all is reported as a missing organization with 404.
    if (members.isEmpty()) {
        *refusal = refused(QStringLiteral("机构不存在"), 404);
    } else if (chosen == members.end()) {
        *refusal = JsonBody::badRequest(cases.mediatorId ? QStringLiteral("该调解员不是本机构成员")
                                                         : QStringLiteral("该机构没有管理员"));
    } else {
        return *chosen;
    }
    return std::nullopt;
}

DevResponse CaseWorkflow::add(const NewCases &cases) {
    DevResponse refusal;
    const std::optional<OrganizationStore::Member> mediator = mediatorOf(cases, &refusal);
    if (!mediator) {
        return refusal;
    }
    CaseSeed::Fresh fresh;
    fresh.companyId = cases.companyId;
    fresh.group = cases.group;
    // Pending cases get no mediator, but a chosen member is still required, so pending cases for
    // an organization without an administrator are refused.
    if (cases.group != CaseStore::pending) {
        fresh.mediatorId = mediator->userId;
        // A member with no session user gets an empty mediator name.
        fresh.mediatorName = sessions_.userById(mediator->userId)
                                 .value_or(QJsonObject())
                                 .value(QStringLiteral("employeeName"))
                                 .toString();
    }
    fresh.count = cases.count;
    fresh.delegationFen = cases.delegationFen;
    fresh.now = now();
    // QDate::addMonths clamps to the last day of a shorter month.
    fresh.deadline = cases_.now().date().addMonths(monthsToDeadline);
    const std::optional<QList<CaseSeed::Added>> added = cases_.addFresh(fresh);
    if (!added) {
        return refused(QStringLiteral("添加案件失败"));
    }
    QJsonArray answer;
    for (const CaseSeed::Added &one : *added) {
        answer.append(QJsonObject{{QStringLiteral("caseId"), one.caseId},
                                  {QStringLiteral("caseNo"), one.caseNo},
                                  {QStringLiteral("debtorIdCard"), one.debtorIdCard}});
    }
    return DevResponse::ok(answer);
}
