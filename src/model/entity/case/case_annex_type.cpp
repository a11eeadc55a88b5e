/*
 * Maps each document type to its family and wire code through one table that rowOf indexes by the
 * enum's value, so the rows must stay in enumeration order. The litigation types take codes "0" to
 * "16" and the mediation types start again at "1", so a code alone does not name a type. The
 * reverse look-up takes the family to tell them apart.
 */
#include "model/entity/case/case_annex_type.h"

#include <array>

namespace {

struct TypeRow {
    CaseAnnexType type;
    CaseAnnexFamily family;
    const char *code;
};

constexpr CaseAnnexFamily litigation = CaseAnnexFamily::litigation;
constexpr CaseAnnexFamily mediation = CaseAnnexFamily::mediation;

// Twenty rows, one per enumerator: seventeen litigation types followed by three mediation types.
const std::array<TypeRow, 20> rows = {{
    {CaseAnnexType::other, litigation, "0"},
    {CaseAnnexType::disagreeToRegisterCase, litigation, "1"},
    {CaseAnnexType::registerCase, litigation, "2"},
    {CaseAnnexType::lawsuitRejected, litigation, "3"},
    {CaseAnnexType::noticeOfCourtOpening, litigation, "4"},
    {CaseAnnexType::inCourt, litigation, "5"},
    {CaseAnnexType::judgmentWin, litigation, "6"},
    {CaseAnnexType::judgmentFailed, litigation, "7"},
    {CaseAnnexType::judgmentTakesEffect, litigation, "8"},
    {CaseAnnexType::compromise, litigation, "9"},
    {CaseAnnexType::executionOfJudgment, litigation, "10"},
    {CaseAnnexType::notExecuteCase, litigation, "11"},
    {CaseAnnexType::executeCase, litigation, "12"},
    {CaseAnnexType::executionRepayment, litigation, "13"},
    {CaseAnnexType::executionEnd, litigation, "14"},
    {CaseAnnexType::withdrawalOfRepayment, litigation, "15"},
    {CaseAnnexType::withdrawalOfNonRepayment, litigation, "16"},
    {CaseAnnexType::mediated, mediation, "1"},
    {CaseAnnexType::mediationFailed, mediation, "2"},
    {CaseAnnexType::externalMediation, mediation, "3"},
}};

// The rows are in the order of the enumeration.
const TypeRow &rowOf(CaseAnnexType type) { return rows[size_t(type)]; }

}  // namespace

// Example: judgmentWin, at index 6, gives "6"; externalMediation, at index 19, gives "3".
QString caseAnnexTypeCode(CaseAnnexType type) { return QString::fromLatin1(rowOf(type).code); }

CaseAnnexFamily caseAnnexTypeFamily(CaseAnnexType type) { return rowOf(type).family; }

// Example: "2" with mediation passes over registerCase, which is litigation, and returns
// mediationFailed, while "2" with litigation returns registerCase. "0" with mediation gives none,
// because other belongs to litigation.
std::optional<CaseAnnexType> caseAnnexTypeOfCode(const QString &code, CaseAnnexFamily family) {
    for (const TypeRow &row : rows) {
        if (row.family == family && code == QLatin1String(row.code)) {
            return row.type;
        }
    }
    return std::nullopt;
}
