#include "model/entity/case/case_review_info.h"

#include "model/entity/case/record_json.h"

namespace {

const char *const record = "CaseReviewInfo";

// The first key, else the second when the first is absent or null.
std::optional<QString> textElse(const JsonReader &read, const char *first, const char *second) {
    const std::optional<QString> value = read.optText(QLatin1String(first));
    return value ? value : read.optText(QLatin1String(second));
}

std::optional<RepaymentInfo> optRepayment(const QJsonObject &json, const char *key) {
    const std::optional<QJsonObject> object = RecordJson::optObject(json, QLatin1String(key), record);
    return object ? std::optional<RepaymentInfo>(RepaymentInfo::fromJson(*object)) : std::nullopt;
}

// A stage of the case's court proceedings: checked like any record, nothing of it kept.
void checkStage(const QJsonObject &stage, const char *name, std::initializer_list<const char *> texts,
                std::initializer_list<const char *> booleans) {
    const JsonReader read(stage, name);
    RecordJson::dropTexts(read, texts);
    for (const char *key : booleans) {
        read.boolean(QLatin1String(key), false);
    }
    RecordJson::list<FileUploadInfo>(stage.value(QStringLiteral("fileIds")), name);
}

void checkLitigation(const QJsonObject &stage) {
    checkStage(stage, "litigationEntity",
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
}

void checkExecution(const QJsonObject &stage) {
    checkStage(stage, "caseExecutionEntity",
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
}

void checkDropped(const QJsonObject &json, const JsonReader &read) {
    RecordJson::dropTexts(read, {"reviewerName", "taskId", "debtorName", "waitingTime", "caseManager"});
    if (const auto stage = RecordJson::optObject(json, QStringLiteral("litigationEntity"), record)) {
        checkLitigation(*stage);
    }
    if (const auto stage = RecordJson::optObject(json, QStringLiteral("caseExecutionEntity"), record)) {
        checkExecution(*stage);
    }
}

}  // namespace

CaseReviewInfo CaseReviewInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, record);
    checkDropped(json, read);
    CaseReviewInfo info;
    info.id = textElse(read, "id", "reviewerId");
    info.caseId = read.optText(QStringLiteral("caseId"));
    info.caseNo = read.optText(QStringLiteral("caseNo"));
    info.caseStage = externalMediationStatusOfCode(read.optText(QStringLiteral("caseStage")));
    info.reviewStatus = caseReviewStatusOfCode(read.optText(QStringLiteral("reviewStatus")));
    info.reviewExplain = read.optText(QStringLiteral("reviewExplain"));
    info.reviewTime = read.optText(QStringLiteral("reviewTime"));
    info.cancelTime = read.optText(QStringLiteral("cancelTime"));
    info.createTime = read.optText(QStringLiteral("createTime"));
    info.lawyerName = textElse(read, "lawyerName", "applierName");
    info.oldDelegationEndTime = read.optText(QStringLiteral("oldDelegationEndTime"));
    info.delegationEndTime = read.optText(QStringLiteral("delegationEndTime"));
    info.repaymentInfo = optRepayment(json, "repaymentInfo");
    if (!info.repaymentInfo) {
        info.repaymentInfo = optRepayment(json, "repaymentInfoEntity");
    }
    info.repaymentRecord = optRepayment(json, "repaymentRecord");
    info.annexEntityList = RecordJson::list<FileUploadInfo>(json.value(QStringLiteral("annexEntityList")), record);
    return info;
}
