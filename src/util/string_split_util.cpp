/*
 * Groups texts into blocks of four characters separated by blanks for display.
 */
#include "util/string_split_util.h"

QString StringSplitUtil::splitStr(const QString &text) {
    // Texts under 5 characters come back untouched, blanks included.
    if (text.size() < 5) {
        return text;
    }
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        grouped.append(digits.at(i));
        // "1234567890" gives "1234 5678 90"; at a length that is a multiple of four no blank
        // follows the last group.
        if ((i + 1) % 4 == 0 && i + 1 < digits.size()) {
            grouped.append(QLatin1Char(' '));
        }
    }
    return grouped;
}

QString StringSplitUtil::getPayCodeStyleStr(const QString &text) {
    if (text.size() <= 3) {
        return text;
    }
    QString grouped;
    // "1234567" gives "1234 567", while "12345678" gives "1234 5678 " with a trailing blank, since
    // every complete group gets one.
    const qsizetype completeGroups = text.size() / 4;
    for (qsizetype group = 0; group < completeGroups; ++group) {
        grouped.append(text.mid(group * 4, 4)).append(QLatin1Char(' '));
    }
    grouped.append(text.mid(completeGroups * 4));
    return grouped;
}
