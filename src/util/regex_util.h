/*
 * Declares the pattern checks, with the patterns kept as inline static strings.
 */
#pragma once

#include <QString>

// Pattern checks; a check of an empty text is false.
class RegexUtil {
public:
    static bool matches(const QString &pattern, const QString &text);
    static bool isMobileSimple(const QString &text);
    static bool isIDCard18(const QString &text);
    static bool isZh(const QString &text);

    static inline const QString mobileSimplePattern = QStringLiteral("^[1]\\d{10}$");
    static inline const QString idCard18Pattern = QStringLiteral(
        "^[1-9]\\d{5}[1-9]\\d{3}((0\\d)|(1[0-2]))(([012]\\d)|3[01])\\d{3}([0-9Xx])$");
    // Unanchored, so isZh is true when any one character of the text falls in this range.
    static inline const QString zhPattern = QStringLiteral("[\\x{4E00}-\\x{9FA5}]");
};
