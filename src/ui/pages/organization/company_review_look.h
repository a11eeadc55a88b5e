#pragma once

#include "model/entity/organization/company_review_status.h"
#include "ui/components/status_kind.h"

// How the review state of a join application or creation request looks on the status chip and card.
namespace CompanyReviewLook {

// underReview: warning; passed: success; rejected: fail; cancelled and revoked: cancel.
StatusKind kindOf(CompanyReviewStatus status);

}  // namespace CompanyReviewLook
