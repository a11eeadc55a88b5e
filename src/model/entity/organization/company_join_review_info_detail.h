#pragma once

#include "model/entity/organization/company_review_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One join application in detail, as its applicant sees it.
struct CompanyJoinReviewInfoDetail {
    std::optional<QString> companyId;
    std::optional<QString> createTime;  // when it was filed
    std::optional<QString> approveStatus;
    std::optional<QString> approvalTime;   // when it was decided
    std::optional<QString> cancelTime;     // when it was withdrawn
    std::optional<QString> approveRemark;  // the reason of a refusal

    // Throws DecodeError when a text holds another kind of value.
    static CompanyJoinReviewInfoDetail fromJson(const QJsonObject &json);

    std::optional<CompanyReviewStatus> reviewStatus() const { return getCompanyReviewStatus(approveStatus); }
};
