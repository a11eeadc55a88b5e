#pragma once

#include <QString>

class StringSplitUtil {
public:
    // Bank-card grouping: blanks removed, then one blank after every fourth character but the last.
    static QString splitStr(const QString &text);
    // Pay-code grouping: each complete group of four followed by a blank, then the rest.
    static QString getPayCodeStyleStr(const QString &text);
};
