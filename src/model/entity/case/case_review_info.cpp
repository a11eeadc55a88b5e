/*
 * Decodes one submitted case update and its review from the server's JSON. A member table built
 * once maps each known key to a setter. Codes become the stage and review enums, nested repayment
 * objects go through RepaymentInfo::fromJson, and the documents go through the FileUploadInfo list
 * decoder. The two court stages are only checked against their own tables and then dropped. After
 * the table pass, fromJson fills id, lawyerName and repaymentInfo from fallback keys.
 */
#include "model/entity/case/case_review_info.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;

// The record name shared by the member table and the fallback reads in fromJson.
const char *const record = "CaseReviewInfo";

using Info = CaseReviewInfo;

// Nothing of a court stage is kept: its members are only checked.
struct Stage {};

// A stage of the case's court proceedings: checked like any record, nothing of it kept.
RecordJson::Members<Stage> stageMembers(const char *name, std::initializer_list<const char *> texts,
                                        std::initializer_list<const char *> booleans) {
    // Every stage table starts with "fileIds", whose value must decode as a list of
    // FileUploadInfo; the list is then thrown away.
    RecordJson::Members<Stage> members(name, {{"fileIds", [](Stage &, const Member &m) { m.list<FileUploadInfo>(); }}});
    // Each text key goes through addCheckedText, so its value is checked and nothing is stored;
    // Stage has no fields to hold it anyway.
    for (const char *key : texts) {
        members.addCheckedText(key);
    }
    // A boolean key's setter calls m.boolean() only for the check and discards the result.
    for (const char *key : booleans) {
        members.add(key, [](Stage &, const Member &m) { m.boolean(); });
    }
    return members;
}

// Built once on first use: the litigation stage is checked as 38 text keys and 3 booleans.
const RecordJson::Members<Stage> &litigationMembers() {
    static const RecordJson::Members<Stage> members = stageMembers("litigationEntity",
                                                                   {"id",
                                                                    "caseId",
                                                                    "caseNo",
                                                                    "lawyerCoId",
                                                                    "lawyerCoName",
                                                                    "lawyerId",
                                                                    "lawyerName",
                                                                    "lawyerIdCard",
                                                                    "lawyerPhone",
                                                                    "courtName",
                                                                    "courtAddress",
                                                                    "caseApplyDate",
                                                                    "dismissSuitReason",
                                                                    "dismissSuitDate",
                                                                    "casePreNo",
                                                                    "preMediateDate",
                                                                    "caseLitigationNo",
                                                                    "caseReceivingDate",
                                                                    "nolleProsequiReason",
                                                                    "nolleProsequiDate",
                                                                    "lawsuitRejectedReason",
                                                                    "lawsuitRejectedDate",
                                                                    "trialSessionsDate",
                                                                    "trialSessionsResult",
                                                                    "announceTime",
                                                                    "announceRemark",
                                                                    "judgmentAnnounceTime",
                                                                    "judgmentAnnounceRemark",
                                                                    "judgmentDate",
                                                                    "judgmentEffectiveDate",
                                                                    "createTime",
                                                                    "modifyUserId",
                                                                    "modifyUserName",
                                                                    "modifyTime",
                                                                    "loseTheLawsuitReason",
                                                                    "litigationAnnexList",
                                                                    "mediationDate",
                                                                    "judgmentResult"},
                                                                   {"defendantPresent", "isAnnounced", "isAppeal"});
    return members;
}

// Built once on first use: the execution stage is checked as 23 text keys and the one boolean
// "isRepayment".
const RecordJson::Members<Stage> &executionMembers() {
    static const RecordJson::Members<Stage> members = stageMembers("caseExecutionEntity",
                                                                   {"id",
                                                                    "caseId",
                                                                    "caseNo",
                                                                    "lawyerCoId",
                                                                    "lawyerCoName",
                                                                    "lawyerId",
                                                                    "lawyerName",
                                                                    "lawyerIdCard",
                                                                    "lawyerPhone",
                                                                    "courtName",
                                                                    "courtAddress",
                                                                    "judgeName",
                                                                    "caseExecutionNo",
                                                                    "applyDate",
                                                                    "refuseExecuteDate",
                                                                    "refuseExecuteReason",
                                                                    "settlementDate",
                                                                    "executionRepaymentDate",
                                                                    "executionEndDate",
                                                                    "createTime",
                                                                    "modifyUserId",
                                                                    "modifyUserName",
                                                                    "modifyTime"},
                                                                   {"isRepayment"});
    return members;
}

// Only an object is read against the stage's table; when optObject gives none there is nothing to
// check. The Stage that read() fills is a throwaway, so a stage that decodes leaves no trace in
// the result, and a decoding failure propagates out of fromJson.
void checkStage(const Member &member, const RecordJson::Members<Stage> &members) {
    if (const std::optional<QJsonObject> object = member.optObject()) {
        Stage stage;
        members.read(*object, stage);
    }
}

// Keeps none as none and decodes a present object, so "repaymentInfo", "repaymentRecord" and the
// fallback key share one path.
std::optional<RepaymentInfo> optRepayment(const std::optional<QJsonObject> &object) {
    return object ? std::optional<RepaymentInfo>(RepaymentInfo::fromJson(*object)) : std::nullopt;
}

// Built once. Stage codes go through externalMediationStatusOfCode and review codes through
// caseReviewStatusOfCode, so a review code outside "0" to "3" leaves reviewStatus none. The two
// court-stage keys set nothing in Info. The five keys in the last list have no setter, so none of
// them reaches the struct.
const RecordJson::Members<Info> &members() {
    static const RecordJson::Members<Info> table(
        record,
        {
            {"id", [](Info &d, const Member &m) { d.id = m.optText(); }},
            {"caseId", [](Info &d, const Member &m) { d.caseId = m.optText(); }},
            {"caseNo", [](Info &d, const Member &m) { d.caseNo = m.optText(); }},
            {"caseStage", [](Info &d, const Member &m) { d.caseStage = externalMediationStatusOfCode(m.optText()); }},
            {"reviewStatus", [](Info &d, const Member &m) { d.reviewStatus = caseReviewStatusOfCode(m.optText()); }},
            {"reviewExplain", [](Info &d, const Member &m) { d.reviewExplain = m.optText(); }},
            {"reviewTime", [](Info &d, const Member &m) { d.reviewTime = m.optText(); }},
            {"cancelTime", [](Info &d, const Member &m) { d.cancelTime = m.optText(); }},
            {"createTime", [](Info &d, const Member &m) { d.createTime = m.optText(); }},
            {"lawyerName", [](Info &d, const Member &m) { d.lawyerName = m.optText(); }},
            {"oldDelegationEndTime", [](Info &d, const Member &m) { d.oldDelegationEndTime = m.optText(); }},
            {"delegationEndTime", [](Info &d, const Member &m) { d.delegationEndTime = m.optText(); }},
            {"repaymentInfo", [](Info &d, const Member &m) { d.repaymentInfo = optRepayment(m.optObject()); }},
            {"repaymentRecord", [](Info &d, const Member &m) { d.repaymentRecord = optRepayment(m.optObject()); }},
            {"annexEntityList", [](Info &d, const Member &m) { d.annexEntityList = m.list<FileUploadInfo>(); }},
            {"litigationEntity", [](Info &, const Member &m) { checkStage(m, litigationMembers()); }},
            {"caseExecutionEntity", [](Info &, const Member &m) { checkStage(m, executionMembers()); }},
        },
        {"reviewerName", "taskId", "debtorName", "waitingTime", "caseManager"});
    return table;
}

}  // namespace

// read() runs first so the fallbacks can see what the primary keys gave.
CaseReviewInfo CaseReviewInfo::fromJson(const QJsonObject &json) {
    CaseReviewInfo info;
    members().read(json, info);
    // The second keys count only when the first ones are absent or null.
    info.id = RecordJson::textOr(info.id, json, "reviewerId", record);
    // Example: "lawyerName" absent and "applierName" "B" ends with lawyerName "B"; with both
    // present, "lawyerName" is kept.
    info.lawyerName = RecordJson::textOr(info.lawyerName, json, "applierName", record);
    // "repaymentInfoEntity" is read only when "repaymentInfo" gave nothing, so when both are
    // present the second is never decoded or checked.
    if (!info.repaymentInfo) {
        info.repaymentInfo = optRepayment(RecordJson::optObject(json, QStringLiteral("repaymentInfoEntity"), record));
    }
    return info;
}
