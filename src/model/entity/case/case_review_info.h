#pragma once

#include "model/entity/case/case_review_status.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/repayment_info.h"
#include "model/entity/file/file_upload_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One submitted update of a case with its review.
struct CaseReviewInfo {
    std::optional<QString> id;  // "id", else "reviewerId"
    std::optional<QString> caseId;
    std::optional<QString> caseNo;
    ExternalMediationStatus caseStage = ExternalMediationStatus::defaultStatus;  // what the update reports
    std::optional<CaseReviewStatus> reviewStatus;
    std::optional<QString> reviewExplain;
    std::optional<QString> reviewTime;
    std::optional<QString> cancelTime;
    std::optional<QString> createTime;
    std::optional<QString> lawyerName;  // "lawyerName", else "applierName"
    std::optional<QString> oldDelegationEndTime;
    std::optional<QString> delegationEndTime;
    std::optional<RepaymentInfo> repaymentInfo;    // "repaymentInfo", else "repaymentInfoEntity"
    std::optional<RepaymentInfo> repaymentRecord;  // the data of a repayment update
    QList<FileUploadInfo> annexEntityList;
    bool expanded = false;  // shown open in an update history

    // Throws DecodeError when a text holds another kind of value or a nested member is present but
    // not an object, or does not decode.
    static CaseReviewInfo fromJson(const QJsonObject &json);
};
