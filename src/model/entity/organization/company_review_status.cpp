/*
 * Maps review codes to CompanyReviewStatus values and their labels through one fixed table.
 */
#include "model/entity/organization/company_review_status.h"

#include <array>

namespace {

struct StatusRow {
    CompanyReviewStatus status;
    const char *code;
    const char *label;
};

// Rows must stay in the enum's order, because companyReviewStatusLabel indexes this array by the
// enum value.
const std::array<StatusRow, 5> rows = {{
    {CompanyReviewStatus::underReview, "0", "审核中"},
    {CompanyReviewStatus::passed, "1", "审核通过"},
    {CompanyReviewStatus::rejected, "2", "审核不通过"},
    {CompanyReviewStatus::cancelled, "3", "已取消"},
    {CompanyReviewStatus::revoked, "8", "已取消"},
}};

}  // namespace

std::optional<CompanyReviewStatus> getCompanyReviewStatus(const std::optional<QString> &code) {
    if (code) {
        for (const StatusRow &row : rows) {
            // The search is linear and the first match wins. Codes are compared as exact text, so
            // " 1" matches nothing.
            if (*code == QLatin1String(row.code)) {
                return row.status;
            }
        }
    }
    return std::nullopt;
}

// revoked is enum value 4, so it reads rows[4], whose label is "已取消", the same as cancelled.
QString companyReviewStatusLabel(CompanyReviewStatus status) { return QString::fromUtf8(rows[size_t(status)].label); }
