/*
 * Converts review states to and from their wire codes "0" to "3" and to two sets of display
 * labels, all from one four-row table indexed by the enum's value; the rows must keep the
 * enumeration's order.
 */
#include "model/entity/case/case_review_status.h"

#include <array>

namespace {

// The badge and header texts differ only for passed.
struct ReviewRow {
    CaseReviewStatus status;
    const char *code;
    const char *badge;
    const char *header;
};

const std::array<ReviewRow, 4> rows = {{
    {CaseReviewStatus::underReview, "0", "审核中", "审核中"},
    {CaseReviewStatus::passed, "1", "审核成功", "审核通过"},
    {CaseReviewStatus::rejected, "2", "审核驳回", "审核驳回"},
    {CaseReviewStatus::cancelled, "3", "已取消", "已取消"},
}};

}  // namespace

// Compares the exact text, so " 1" or "01" gives none, as does an absent code.
std::optional<CaseReviewStatus> caseReviewStatusOfCode(const std::optional<QString> &code) {
    if (code) {
        for (const ReviewRow &row : rows) {
            if (*code == QLatin1String(row.code)) {
                return row.status;
            }
        }
    }
    return std::nullopt;
}

QString caseReviewStatusCode(CaseReviewStatus status) { return QString::fromLatin1(rows[size_t(status)].code); }

// Example: passed gives "审核成功" here but "审核通过" from the header function below.
QString caseReviewStatusBadgeLabel(std::optional<CaseReviewStatus> status) {
    return status ? QString::fromUtf8(rows[size_t(*status)].badge) : QString();
}

QString caseReviewStatusHeaderLabel(std::optional<CaseReviewStatus> status) {
    return status ? QString::fromUtf8(rows[size_t(*status)].header) : QString();
}
