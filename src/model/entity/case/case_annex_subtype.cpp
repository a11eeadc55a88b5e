/*
 * Holds the one table behind the subtype functions: each row ties a subtype to its parent type and
 * its wire code. Code and type look-ups index the table by the enum's value, so the rows must
 * follow the enumeration exactly. The reverse look-up scans it and needs the family, because codes
 * repeat across families: "101" is both disagreeToRegisterCase and mediatedDoc.
 */
#include "model/entity/case/case_annex_subtype.h"

#include <array>

namespace {

// One row per subtype. The parent type also fixes the subtype's family, which decides where its
// code applies.
struct SubtypeRow {
    CaseAnnexSubtype subtype;
    CaseAnnexType type;
    const char *code;
};

using S = CaseAnnexSubtype;
using T = CaseAnnexType;

// In the order of the enumeration.
const std::array<SubtypeRow, 31> rows = {{
    {S::other, T::other, "0"},
    {S::disagreeToRegisterCase, T::disagreeToRegisterCase, "101"},
    {S::acceptanceNotice, T::registerCase, "201"},
    {S::paymentNotice, T::registerCase, "202"},
    {S::receipt, T::registerCase, "203"},
    {S::lawsuitRejected, T::lawsuitRejected, "301"},
    {S::noticeOfCourtOpening, T::noticeOfCourtOpening, "401"},
    {S::announcementFee, T::noticeOfCourtOpening, "402"},
    {S::inCourt, T::inCourt, "501"},
    {S::judgmentWin, T::judgmentWin, "601"},
    {S::judgmentAnnouncementFee, T::judgmentWin, "602"},
    {S::judgmentFailed, T::judgmentFailed, "701"},
    {S::judgmentTakesEffect, T::judgmentTakesEffect, "801"},
    {S::compromiseMediationDoc, T::compromise, "901"},
    {S::compromiseJudgementDoc, T::compromise, "902"},
    {S::compromiseRepaymentAgreement, T::compromise, "903"},
    {S::executionOfJudgment, T::executionOfJudgment, "1001"},
    {S::notExecuteCase, T::notExecuteCase, "1101"},
    {S::executeCaseNoticeDoc, T::executeCase, "1201"},
    {S::executeCasePaymentNoticeDoc, T::executeCase, "1202"},
    {S::executionRepaymentDoc, T::executionRepayment, "1301"},
    {S::executionRepaymentRepaymentCertificate, T::executionRepayment, "1303"},
    {S::executionEnd, T::executionEnd, "1401"},
    {S::withdrawalOfRepaymentDoc, T::withdrawalOfRepayment, "1501"},
    {S::withdrawalOfRepaymentRepaymentCertificate, T::withdrawalOfRepayment, "1503"},
    {S::withdrawalOfNonRepayment, T::withdrawalOfNonRepayment, "1601"},
    {S::mediatedDoc, T::mediated, "101"},
    {S::mediatedRepaymentCertificate, T::mediated, "102"},
    {S::mediationFailed, T::mediationFailed, "201"},
    {S::externalMediationNotarization, T::externalMediation, "301"},
    {S::externalMediationRepayment, T::externalMediation, "302"},
}};

}  // namespace

// Indexes by the enum's value, so externalMediationRepayment, at index 30, reads "302". A row
// placed out of order would give every later subtype another's code and type.
QString caseAnnexSubtypeCode(CaseAnnexSubtype subtype) { return QString::fromLatin1(rows[size_t(subtype)].code); }

CaseAnnexType caseAnnexSubtypeType(CaseAnnexSubtype subtype) { return rows[size_t(subtype)].type; }

// Scans in table order and returns the first row whose type lies in the family and whose code
// matches. Example: "201" in mediation passes acceptanceNotice, whose type registerCase is
// litigation, and gives mediationFailed, while "201" in litigation gives acceptanceNotice. "1302",
// in neither family, gives none.
std::optional<CaseAnnexSubtype> caseAnnexSubtypeOfCode(const QString &code, CaseAnnexFamily family) {
    for (const SubtypeRow &row : rows) {
        if (caseAnnexTypeFamily(row.type) == family && code == QLatin1String(row.code)) {
            return row.subtype;
        }
    }
    return std::nullopt;
}
