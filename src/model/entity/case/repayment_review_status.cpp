/*
 * Maps the review status of a repayment to and from its code and to its display label. The code is
 * the enum's ordinal as a decimal text, and the label is looked up by the same ordinal.
 */
#include "model/entity/case/repayment_review_status.h"

#include <array>

namespace {

// Indexed by the enum's ordinal, so the entries must stay in the enum's declaration order.
const std::array<const char *, 4> labels = {"审核中", "审核通过", "审核不通过", "已取消"};

}  // namespace

std::optional<RepaymentReviewStatus> repaymentReviewStatusOfCode(const std::optional<QString> &code) {
    for (RepaymentReviewStatus status : {RepaymentReviewStatus::pending, RepaymentReviewStatus::reviewed,
                                         RepaymentReviewStatus::fail, RepaymentReviewStatus::cancelled}) {
        // The comparison is exact, so " 1" or "01" match no status.
        if (code && *code == repaymentReviewStatusCode(status)) {
            return status;
        }
    }
    return std::nullopt;
}

// The ordinal as text, for example fail gives "2".
QString repaymentReviewStatusCode(RepaymentReviewStatus status) { return QString::number(int(status)); }

QString repaymentReviewStatusLabel(std::optional<RepaymentReviewStatus> status) {
    // size_t(*status) is 0..3 for the four declared values, which is the table's range.
    return status ? QString::fromUtf8(labels[size_t(*status)]) : QString();
}
