#pragma once

#include "model/entity/case/case_annex_type.h"

#include <QString>

#include <optional>

// The precise kind of a case document, within its CaseAnnexType.
enum class CaseAnnexSubtype {
    other,
    disagreeToRegisterCase,
    acceptanceNotice,
    paymentNotice,
    receipt,
    lawsuitRejected,
    noticeOfCourtOpening,
    announcementFee,
    inCourt,
    judgmentWin,
    judgmentAnnouncementFee,
    judgmentFailed,
    judgmentTakesEffect,
    compromiseMediationDoc,
    compromiseJudgementDoc,
    compromiseRepaymentAgreement,
    executionOfJudgment,
    notExecuteCase,
    executeCaseNoticeDoc,
    executeCasePaymentNoticeDoc,
    executionRepaymentDoc,
    executionRepaymentRepaymentCertificate,
    executionEnd,
    withdrawalOfRepaymentDoc,
    withdrawalOfRepaymentRepaymentCertificate,
    withdrawalOfNonRepayment,
    mediatedDoc,
    mediatedRepaymentCertificate,
    mediationFailed,
    externalMediationNotarization,
    externalMediationRepayment
};

QString caseAnnexSubtypeCode(CaseAnnexSubtype subtype);
CaseAnnexType caseAnnexSubtypeType(CaseAnnexSubtype subtype);
// The subtype of a code within its family; none for a code the family does not know.
std::optional<CaseAnnexSubtype> caseAnnexSubtypeOfCode(const QString &code, CaseAnnexFamily family);
