/*
 * Keeps one row per mediation status with its backend code and its label. Decoding scans the rows
 * by code, while encoding and labelling look up the row of a status.
 */
#include "model/entity/case/external_mediation_status.h"

#include <array>

namespace {

struct StatusRow {
    ExternalMediationStatus status;
    const char *code;  // nullptr: no code
    const char *label;
};

// defaultStatus must stay at index 3, because that is the fallback row of rowOf. It is also the
// only row with no code.
const std::array<StatusRow, 6> rows = {{
    {ExternalMediationStatus::repaymentAgreement, "381", "达成还款协议"},
    {ExternalMediationStatus::repayment, "383", "还款"},
    {ExternalMediationStatus::delay, "385", "案件延期"},
    {ExternalMediationStatus::defaultStatus, nullptr, "未达成协议"},
    {ExternalMediationStatus::completed, "391", "已完成"},
    {ExternalMediationStatus::closed, "392", "已结案"},
}};

const StatusRow &rowOf(ExternalMediationStatus status) {
    for (const StatusRow &row : rows) {
        if (row.status == status) {
            return row;
        }
    }
    // Only a value outside the enum gets here, and it takes the code and label of defaultStatus.
    return rows[3];
}

}  // namespace

ExternalMediationStatus externalMediationStatusOfCode(const std::optional<QString> &code) {
    if (code) {
        for (const StatusRow &row : rows) {
            // Rows with no code are skipped, so no text decodes to defaultStatus by a match; it is
            // only the fallback. Matching is exact, so "381 " decodes as defaultStatus.
            if (row.code && *code == QLatin1String(row.code)) {
                return row.status;
            }
        }
    }
    return ExternalMediationStatus::defaultStatus;
}

std::optional<QString> externalMediationStatusCode(ExternalMediationStatus status) {
    const char *code = rowOf(status).code;
    return code ? std::optional<QString>(QString::fromLatin1(code)) : std::nullopt;
}

QString externalMediationStatusLabel(ExternalMediationStatus status) { return QString::fromUtf8(rowOf(status).label); }

QString externalMediationStatusLabelOfCode(const std::optional<QString> &code) {
    return externalMediationStatusLabel(externalMediationStatusOfCode(code));
}
