#pragma once

#include <QJsonValue>
#include <QString>
#include <QtGlobal>

#include <optional>

// Amounts of money as whole fen (hundredths of a yuan): read from what a user types, written
// for display, and taken from the decimal numbers the backend sends.
class Money {
public:
    // Fen of a plain decimal of ASCII digits with at most two decimal places ("12", "12.5", "0.01");
    // none for anything else: empty, signed, exponent, blanks, a third decimal, full-width digits,
    // or an amount too large to hold.
    static std::optional<qint64> parseYuan(const QString &text);
    // The shortest form with at least one decimal: "5000.0", "12.5", "0.01".
    static QString yuanText(qint64 fen);
    // Exactly two decimals: "5000.00".
    static QString plainYuan(qint64 fen);
    // Exactly two decimals with comma thousands separators: "1,234,567.80".
    static QString groupedYuan(qint64 fen);
    // A decoded amount in yuan rounded to the nearest fen (halves away from zero); 0 for a value
    // that is not a number, the largest amount for one beyond it.
    static qint64 fenOfYuan(double yuan);
    // An amount in yuan the backend sent as a JSON number or as its text, read leniently: a plain
    // decimal text exactly, any other number rounded to the nearest fen; 0 for anything else.
    static qint64 fenOfJson(const QJsonValue &yuan);
};
