#pragma once

#include "model/entity/organization/company_review_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One entry of the applicant's history: a join application, or a creation request (which alone
// carries "createId").
struct CompanyReviewInfo {
    std::optional<QString> createId;
    std::optional<QString> joinId;
    std::optional<QString> companyName;
    std::optional<QString> status;         // the code of a creation request
    std::optional<QString> approveStatus;  // the code of a join application

    // Throws DecodeError when a text holds another kind of value.
    static CompanyReviewInfo fromJson(const QJsonObject &json);

    bool isCreation() const { return createId.has_value(); }
    // From "approveStatus" for a join application, from "status" for a creation request.
    std::optional<CompanyReviewStatus> reviewStatus() const;
};
