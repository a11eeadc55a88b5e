#pragma once

#include <QString>

#include <optional>

// Which set of documents a code belongs to: the litigation and execution documents, or the
// mediation documents, whose codes reuse the small numbers.
enum class CaseAnnexFamily { litigation, mediation };

// The kind of a case document.
enum class CaseAnnexType {
    other,
    disagreeToRegisterCase,
    registerCase,
    lawsuitRejected,
    noticeOfCourtOpening,
    inCourt,
    judgmentWin,
    judgmentFailed,
    judgmentTakesEffect,
    compromise,
    executionOfJudgment,
    notExecuteCase,
    executeCase,
    executionRepayment,
    executionEnd,
    withdrawalOfRepayment,
    withdrawalOfNonRepayment,
    mediated,
    mediationFailed,
    externalMediation
};

QString caseAnnexTypeCode(CaseAnnexType type);
CaseAnnexFamily caseAnnexTypeFamily(CaseAnnexType type);
// The type of a code within its family; none for a code the family does not know.
std::optional<CaseAnnexType> caseAnnexTypeOfCode(const QString &code, CaseAnnexFamily family);
