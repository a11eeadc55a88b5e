#pragma once

#include <QString>

#include <optional>

// The state of the review of a submitted update.
enum class CaseReviewStatus { underReview, passed, rejected, cancelled };

// "0".."3"; any other code, or none, gives none.
std::optional<CaseReviewStatus> caseReviewStatusOfCode(const std::optional<QString> &code);
QString caseReviewStatusCode(CaseReviewStatus status);
// The label of the status badge: "审核中", "审核成功", "审核驳回", "已取消"; "" for none.
QString caseReviewStatusBadgeLabel(std::optional<CaseReviewStatus> status);
// The label in the header of the review detail: "审核中", "审核通过", "审核驳回", "已取消"; "" for none.
QString caseReviewStatusHeaderLabel(std::optional<CaseReviewStatus> status);
