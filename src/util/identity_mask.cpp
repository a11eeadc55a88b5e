/*
 * Masks identifiers by character position only. mobile looks for a four-digit run from index 3 on,
 * idCard keeps four characters at each end, and bankCard takes its tail from StringUtils.
 */
#include "util/identity_mask.h"

#include "util/string_utils.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype keptEnds = 4;

}  // namespace

QString IdentityMask::mobile(const QString &number) {
    if (number.contains(QLatin1Char('*'))) {
        return number;
    }
    static const QRegularExpression fourDigits(QStringLiteral("[0-9]{4}"));
    // Searching from offset 3 skips the first three characters: "12345678901" has "4567" at index
    // 3 and becomes "123****8901".
    const QRegularExpressionMatch match = fourDigits.match(number, 3);
    if (!match.hasMatch()) {
        return number;
    }
    QString masked = number;
    masked.replace(match.capturedStart(), keptEnds, QStringLiteral("****"));
    return masked;
}

QString IdentityMask::idCard(const QString &number) {
    if (number.size() <= 2 * keptEnds) {
        return number;
    }
    // Example: 18 characters give the first four, ten "*" and the last four.
    return number.left(keptEnds) + QString(number.size() - 2 * keptEnds, QLatin1Char('*')) + number.right(keptEnds);
}

QString IdentityMask::bankCard(const QString &number) {
    return QStringLiteral("**** **** **** ") + StringUtils::bankEnd4(number);
}
