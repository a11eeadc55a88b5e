/*
 * Parses ISO-like date text into a QDateTime and renders one back through a letter pattern.
 * getDateTime checks the shape with a regex first, puts "T" in as the separator and lets Qt parse.
 * formatDate replaces the pattern's fields as plain text, and formatDateStr chains the two, so
 * text that does not parse gives "".
 */
#include "util/date_util.h"

#include <QRegularExpression>

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Replaces the doubled field letters by the zero-padded value, or, when only the single
// letter occurs, that letter by the plain value.
void replaceField(QString &text, QChar letter, int value) {
    // Example: with month 3, "MM-dd" becomes "03-dd", and "M/d" becomes "3/d".
    const QString doubled = QString(2, letter);
    if (text.contains(doubled)) {
        text.replace(doubled, twoDigits(value));
    } else {
        text.replace(letter, QString::number(value));
    }
}

}  // namespace

std::optional<QDateTime> DateUtil::getDateTime(const QString &text) {
    static const QRegularExpression shape(QStringLiteral(
        R"(^\s*\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2}(\.\d{1,6})?)?(Z|[+-]\d{2}(:?\d{2})?)?)?\s*$)"));
    // The regex is the real gate: only a date alone, or a date with hours and minutes, optional
    // seconds, fraction and zone, gets through to Qt.
    if (!shape.match(text).hasMatch()) {
        return std::nullopt;
    }
    QString iso = text.trimmed();
    // After trimming, index 10 is the character right after the ten-character date, so a blank
    // separator becomes "T". A date alone gets midnight appended so that it parses as a date-time.
    if (iso.size() > 10) {
        iso[10] = QLatin1Char('T');
    } else {
        iso += QStringLiteral("T00:00:00");
    }
    const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    // Catches text with the right shape but impossible values, such as month 13 or hour 25.
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed;
}

QString DateUtil::formatDate(const std::optional<QDateTime> &date, const QString &pattern) {
    if (!date || !date->isValid()) {
        return QString();
    }
    const QDate day = date->date();
    const QTime time = date->time();
    QString text = pattern;
    // "yyyy" is tried first so that its letters are not taken as two "yy". The year is padded to
    // four digits, and the short form keeps the last two.
    if (text.contains(QStringLiteral("yyyy"))) {
        text.replace(QStringLiteral("yyyy"), QStringLiteral("%1").arg(day.year(), 4, 10, QLatin1Char('0')));
    } else if (text.contains(QStringLiteral("yy"))) {
        text.replace(QStringLiteral("yy"), twoDigits(day.year() % 100));
    }
    // Replacement is case-sensitive, so month "M" and minute "m" do not collide.
    replaceField(text, QLatin1Char('M'), day.month());
    replaceField(text, QLatin1Char('d'), day.day());
    replaceField(text, QLatin1Char('H'), time.hour());
    replaceField(text, QLatin1Char('m'), time.minute());
    replaceField(text, QLatin1Char('s'), time.second());
    return text;
}

QString DateUtil::formatDateStr(const QString &text, const QString &pattern) {
    return formatDate(getDateTime(text), pattern);
}
