/*
 * Builds the review status chip. The label comes from caseReviewStatusBadgeLabel and the colour
 * kind from kindOf, and the chip is hidden when there is no state. Under review, passed and
 * rejected map to warning, success and fail.
 */
#include "ui/pages/case/case_review_badge.h"

CaseReviewBadge::CaseReviewBadge(std::optional<CaseReviewStatus> status, int minWidth, int maxHeight, int fontPixelSize,
                                 QWidget *parent)
    : StatusButton(caseReviewStatusBadgeLabel(status), status ? kindOf(*status) : StatusKind::cancel,
                   StatusButton::Size{minWidth, maxHeight, fontPixelSize}, parent),
      status_(status) {
    setObjectName(QStringLiteral("caseReviewBadge"));
    setVisible(status.has_value());
}

StatusKind CaseReviewBadge::kindOf(CaseReviewStatus status) {
    switch (status) {
    case CaseReviewStatus::underReview:
        return StatusKind::warning;
    case CaseReviewStatus::passed:
        return StatusKind::success;
    case CaseReviewStatus::rejected:
        return StatusKind::fail;
    case CaseReviewStatus::cancelled:
        break;
    }
    // Cancelled breaks out of the switch to reach this line, and so does any value outside the
    // enum. Both get the cancel kind, as no state does in the constructor.
    return StatusKind::cancel;
}
