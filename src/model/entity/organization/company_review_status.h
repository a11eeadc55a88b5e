#pragma once

#include <QString>

#include <optional>

// The review state of a join application or a creation request.
enum class CompanyReviewStatus { underReview, passed, rejected, cancelled, revoked };

// "0" under review, "1" passed, "2" rejected, "3" cancelled (a creation request), "8" revoked (a join
// application its applicant withdrew); any other code, or none, gives none.
std::optional<CompanyReviewStatus> getCompanyReviewStatus(const std::optional<QString> &code);
// "审核中", "审核通过", "审核不通过", "已取消" (for both cancelled and revoked).
QString companyReviewStatusLabel(CompanyReviewStatus status);
