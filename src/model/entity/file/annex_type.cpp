/*
 * Converts between attachment kinds and their codes with one table used in both directions.
 */
#include "model/entity/file/annex_type.h"

#include <array>
#include <utility>

namespace {

// Each kind appears once, so both lookups give at most one answer.
const std::array<std::pair<AnnexType, const char *>, 5> codes = {{
    {AnnexType::businessLicense, "1111"},
    {AnnexType::corporateIdCardFront, "1211"},
    {AnnexType::corporateIdCardBack, "1221"},
    {AnnexType::adminIdCardFront, "1212"},
    {AnnexType::adminIdCardBack, "1222"},
}};

}  // namespace

std::optional<AnnexType> annexTypeOfCode(const QString &code) {
    for (const auto &[type, typeCode] : codes) {
        // For example, "1212" gives adminIdCardFront. The match is exact text, so "1212 " gives
        // none.
        if (code == QLatin1String(typeCode)) {
            return type;
        }
    }
    return std::nullopt;
}

QString annexTypeCode(AnnexType type) {
    for (const auto &[known, typeCode] : codes) {
        if (known == type) {
            return QString::fromLatin1(typeCode);
        }
    }
    // Every declared kind is in the table, so this is reached only for a value outside the enum.
    return QString();
}
