#pragma once

#include "util/text_input_formatter.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class StringUtils {
public:
    static QString getYMDDay(const std::optional<QString> &text);
    static QString getYMDDayFromDate(const std::optional<QDateTime> &date);
    // "#,##0.00" with English grouping.
    static QString formatAmount(double number);
    // Yuan in the shortest form that keeps at least one decimal: 1000 → "1000.0", 12.34 → "12.34".
    static QString formatYuan(double number);
    static QString bankEnd4(const QString &text);
    // Inserts a zero-width space between characters so that long unbroken texts can wrap.
    static QString getOverflow(const std::optional<QString> &text);
    static bool objEquals(const QJsonValue &a, const QJsonValue &b);
    // Keeps a bank-card number grouped in fours while it is typed.
    static std::shared_ptr<TextInputFormatter> getBackFormatter();
};
