/*
 * Maps the state of a repayment agreement to and from its code and to its display label. Both use
 * the enum's ordinal.
 */
#include "model/entity/case/repayment_status.h"

#include <array>

namespace {

// Looked up by ordinal, so the order must match the enum's declaration order.
const std::array<const char *, 4> labels = {"待还款", "还款中", "已结清", "已超时"};

}  // namespace

std::optional<RepaymentStatus> repaymentStatusOfCode(const std::optional<QString> &code) {
    for (RepaymentStatus status :
         {RepaymentStatus::unRepay, RepaymentStatus::inRepayment, RepaymentStatus::repaid, RepaymentStatus::timedOut}) {
        // A missing code, or one that matches none of the four, falls through to none.
        if (code && *code == repaymentStatusCode(status)) {
            return status;
        }
    }
    return std::nullopt;
}

// The ordinal as text, for example timedOut gives "3".
QString repaymentStatusCode(RepaymentStatus status) { return QString::number(int(status)); }

QString repaymentStatusLabel(std::optional<RepaymentStatus> status) {
    return status ? QString::fromUtf8(labels[size_t(*status)]) : QString();
}
