#include "util/regex_util.h"

#include <QRegularExpression>

bool RegexUtil::matches(const QString &pattern, const QString &text) {
    if (text.isEmpty()) {
        return false;
    }
    // Only ASCII digits count as digits, as in the identity and mobile number rules.
    const QRegularExpression expression(pattern);
    return expression.match(text).hasMatch();
}

bool RegexUtil::isMobileSimple(const QString &text) { return matches(mobileSimplePattern, text); }

bool RegexUtil::isIDCard18(const QString &text) { return matches(idCard18Pattern, text); }

bool RegexUtil::isZh(const QString &text) {
    return text == QStringLiteral("〇") || matches(zhPattern, text);
}
