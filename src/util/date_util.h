#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class DateUtil {
public:
    // An ISO-8601-style date or date-time (date and time separated by a blank or "T").
    static std::optional<QDateTime> getDateTime(const QString &text);
    // The pattern with yyyy/yy, MM/M, dd/d, HH/H, mm/m, ss/s replaced; "" for none.
    static QString formatDate(const std::optional<QDateTime> &date, const QString &pattern);
    static QString formatDateStr(const QString &text, const QString &pattern);
};
