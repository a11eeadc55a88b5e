/*
 * Maps an application's review status to the chip's StatusKind; cancelled, revoked and any status
 * the switch does not name fall through to cancel.
 */
#include "ui/pages/organization/company_review_look.h"

namespace CompanyReviewLook {

StatusKind kindOf(CompanyReviewStatus status) {
    switch (status) {
    case CompanyReviewStatus::underReview:
        return StatusKind::warning;
    case CompanyReviewStatus::passed:
        return StatusKind::success;
    case CompanyReviewStatus::rejected:
        return StatusKind::fail;
    case CompanyReviewStatus::cancelled:
    case CompanyReviewStatus::revoked:
        break;
    }
    return StatusKind::cancel;
}

}  // namespace CompanyReviewLook
