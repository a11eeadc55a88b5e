#pragma once

#include <QString>

#include <optional>

// The kinds of organization attachments, each with its code.
enum class AnnexType { businessLicense, corporateIdCardFront, corporateIdCardBack, adminIdCardFront, adminIdCardBack };

// The kind of a code; none for a code not in the list.
std::optional<AnnexType> annexTypeOfCode(const QString &code);
QString annexTypeCode(AnnexType type);
