/*
 * Keeps money as whole fen in qint64 and converts between that and yuan text. Parsing splits at
 * the first dot and reads both parts with wholeYuan, whose overflow check holds the yuan to
 * largestYuan so that multiplying by 100 and adding up to 99 fen stays inside qint64. Formatting
 * works on the unsigned magnitude and prefixes the sign separately, so even the most negative
 * amount prints without overflow. fenOfJson tries the exact decimal parse first and only then
 * falls back to a rounded double.
 */
#include "util/money.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint64 fenPerYuan = 100;
constexpr qint64 largestFen = std::numeric_limits<qint64>::max();
// The most whole yuan that still leave room for 99 fen.
constexpr qint64 largestYuan = (largestFen - (fenPerYuan - 1)) / fenPerYuan;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Whole yuan of a run of ASCII digits; none when empty, another character appears or it overflows.
std::optional<qint64> wholeYuan(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    qint64 yuan = 0;
    for (QChar c : digits) {
        if (!isAsciiDigit(c)) {
            return std::nullopt;
        }
        const int digit = c.unicode() - '0';
        // yuan * 10 + digit stays within largestYuan exactly when yuan is at most (largestYuan -
        // digit) / 10, tested before the multiplication can overflow.
        if (yuan > (largestYuan - digit) / 10) {
            return std::nullopt;
        }
        yuan = yuan * 10 + digit;
    }
    return yuan;
}

// Fen of one or two decimal digits ("5" is 50, "05" is 5).
std::optional<qint64> fractionFen(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 2) {
        return std::nullopt;
    }
    const std::optional<qint64> value = wholeYuan(digits);
    if (!value) {
        return std::nullopt;
    }
    // Reuses wholeYuan for its digit check; one digit means tenths, so "5" gives 5 * 10 = 50 and
    // "05" gives 5.
    return digits.size() == 1 ? *value * 10 : *value;
}

QString sign(qint64 fen) { return fen < 0 ? QStringLiteral("-") : QString(); }

// The magnitude in fen, safe for the most negative value.
quint64 magnitude(qint64 fen) { return fen < 0 ? quint64(0) - quint64(fen) : quint64(fen); }

}  // namespace

std::optional<qint64> Money::parseYuan(const QString &text) {
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Only the first dot splits: "12." and ".5" give none through an empty part, and "1.2.3" fails
    // on the dot in the fraction.
    const QStringView whole = dot < 0 ? QStringView(text) : QStringView(text).left(dot);
    const std::optional<qint64> yuan = wholeYuan(whole);
    if (!yuan) {
        return std::nullopt;
    }
    if (dot < 0) {
        return *yuan * fenPerYuan;
    }
    const std::optional<qint64> fen = fractionFen(QStringView(text).mid(dot + 1));
    if (!fen) {
        return std::nullopt;
    }
    return *yuan * fenPerYuan + *fen;
}

QString Money::yuanText(qint64 fen) {
    const quint64 amount = magnitude(fen);
    const quint64 cents = amount % fenPerYuan;
    const QString whole = sign(fen) + QString::number(amount / fenPerYuan) + QLatin1Char('.');
    // 1250 fen gives amount 1250 and cents 50; since 50 % 10 is 0 the result is "12." + "5", and
    // 500000 fen gives "5000.0".
    if (cents % 10 == 0) {
        return whole + QString::number(cents / 10);
    }
    return whole + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
}

QString Money::plainYuan(qint64 fen) {
    const quint64 amount = magnitude(fen);
    return sign(fen) + QString::number(amount / fenPerYuan) + QLatin1Char('.') +
           QStringLiteral("%1").arg(amount % fenPerYuan, 2, 10, QLatin1Char('0'));
}

QString Money::groupedYuan(qint64 fen) {
    const quint64 amount = magnitude(fen);
    QString whole = QString::number(amount / fenPerYuan);
    // Separators go in from the right so earlier indices stay valid: "1234567" becomes "1234,567"
    // at 4, then "1,234,567" at 1.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, QLatin1Char(','));
    }
    return sign(fen) + whole + QLatin1Char('.') + QStringLiteral("%1").arg(amount % fenPerYuan, 2, 10, QLatin1Char('0'));
}

qint64 Money::fenOfYuan(double yuan) {
    if (!std::isfinite(yuan)) {
        return 0;
    }
    const double fen = std::round(yuan * double(fenPerYuan));
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // 2^63 is the first double past qint64's largest value, so anything at or above it is clamped;
    // -2^63 itself fits and converts directly.
    if (fen >= limit) {
        return largestFen;
    }
    if (fen < -limit) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(fen);
}

qint64 Money::fenOfJson(const QJsonValue &yuan) {
    if (yuan.isDouble()) {
        return fenOfYuan(yuan.toDouble());
    }
    if (!yuan.isString()) {
        return 0;
    }
    const QString text = yuan.toString().trimmed();
    // The exact parse keeps plain decimals free of binary rounding; the double fallback still
    // accepts what it rejects, such as "-5", "1e3" or "1.005".
    if (const std::optional<qint64> exact = parseYuan(text)) {
        return *exact;
    }
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? fenOfYuan(value) : 0;
}
