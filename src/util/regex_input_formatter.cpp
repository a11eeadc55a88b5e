/*
 * Built only through withRegex, which hands out a shared_ptr; the pattern is anchored, so it must
 * cover the whole text. A text that already fails may still be edited freely.
 */
#include "util/regex_input_formatter.h"

std::shared_ptr<RegExInputFormatter> RegExInputFormatter::withRegex(const QString &pattern) {
    return std::shared_ptr<RegExInputFormatter>(new RegExInputFormatter(pattern));
}

RegExInputFormatter::RegExInputFormatter(const QString &pattern)
    : fullPattern_(QRegularExpression::anchoredPattern(pattern)) {}

bool RegExInputFormatter::matchesInFull(const QString &text) const {
    if (!fullPattern_.isValid()) {
        // An invalid pattern makes both texts match, so format always keeps the new text.
        return true;  // a broken pattern never blocks typing
    }
    return fullPattern_.match(text).hasMatch();
}

QString RegExInputFormatter::format(const QString &oldText, const QString &newText) const {
    if (matchesInFull(oldText) && !matchesInFull(newText)) {
        return oldText;
    }
    return newText;
}
