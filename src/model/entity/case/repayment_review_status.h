#pragma once

#include <QString>

#include <optional>

// The review of one repayment made under an agreement.
enum class RepaymentReviewStatus { pending, reviewed, fail, cancelled };

// "0".."3"; any other code, or none, gives none.
std::optional<RepaymentReviewStatus> repaymentReviewStatusOfCode(const std::optional<QString> &code);
QString repaymentReviewStatusCode(RepaymentReviewStatus status);
// "审核中", "审核通过", "审核不通过", "已取消"; "" (no tag) for none.
QString repaymentReviewStatusLabel(std::optional<RepaymentReviewStatus> status);
