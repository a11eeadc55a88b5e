#pragma once

#include <QString>

#include <optional>

// The state of a repayment agreement.
enum class RepaymentStatus { unRepay, inRepayment, repaid, timedOut };

// "0".."3"; any other code, or none, gives none.
std::optional<RepaymentStatus> repaymentStatusOfCode(const std::optional<QString> &code);
QString repaymentStatusCode(RepaymentStatus status);
// "待还款", "还款中", "已结清", "已超时"; "" for none.
QString repaymentStatusLabel(std::optional<RepaymentStatus> status);
