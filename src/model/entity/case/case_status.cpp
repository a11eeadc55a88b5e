/*
 * Turns each case status into its code and tab label and back. Codes are the enum's ordinals, so
 * decoding compares the code of each status in turn and gives none when nothing matches.
 */
#include "model/entity/case/case_status.h"

#include <array>

namespace {

// Indexed by the enum value, so it must follow the CaseStatus order.
const std::array<const char *, 4> labels = {"待接单", "调解中", "已完成", "已回收"};

}  // namespace

QString caseStatusCode(CaseStatus status) { return QString::number(int(status)); }

std::optional<CaseStatus> caseStatusOfCode(const QString &code) {
    for (CaseStatus status : {CaseStatus::pending, CaseStatus::doing, CaseStatus::completed, CaseStatus::reclaimed}) {
        if (code == caseStatusCode(status)) {
            return status;
        }
    }
    return std::nullopt;
}

QString caseStatusLabel(CaseStatus status) { return QString::fromUtf8(labels[size_t(status)]); }
