#pragma once

#include "model/entity/case/case_annex.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/repayment_info.h"
#include "model/json/ordered_json_object.h"

#include <QList>
#include <QString>

#include <optional>

// An update of a case submitted for review: a repayment agreement or a repayment with its proofs.
struct ExternalMediateUpdateParam {
    std::optional<QString> caseId;
    std::optional<QString> caseNo;
    std::optional<QString> lawyerId;  // the signed-in user
    std::optional<QString> lawyerName;
    std::optional<QString> lawyerCoId;  // the organization
    std::optional<QString> lawyerCoName;
    ExternalMediationStatus submitType = ExternalMediationStatus::repaymentAgreement;  // or repayment
    RepaymentInfo repaymentInfoDto;
    QList<CaseAnnex> proveAnnexList;

    // "submitType" is the number 2 for a repayment and 1 for an agreement.
    static int submitTypeNumber(ExternalMediationStatus type);
    // The nine keys in their fixed order.
    OrderedJsonObject toOrderedJson() const;
};
