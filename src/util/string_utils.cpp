/*
 * Formatting helpers for dates, amounts and long texts, plus a JSON comparison and a bank-card
 * input formatter. Dates go through DateUtil with the pattern "yyyy-MM-dd", and a missing text
 * gives an empty result.
 */
#include "util/string_utils.h"

#include "util/date_util.h"
#include "util/string_split_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

class BankCardFormatter final : public TextInputFormatter {
public:
    // The old text is ignored; the whole new text is regrouped on every edit.
    QString format(const QString &, const QString &newText) const override {
        return StringSplitUtil::splitStr(newText);
    }
};

QByteArray encode(const QJsonValue &value) {
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    // A scalar: wrap it so that the encoder accepts it.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

}  // namespace

QString StringUtils::getYMDDay(const std::optional<QString> &text) {
    if (!text) {
        return QString();
    }
    return DateUtil::formatDateStr(*text, QStringLiteral("yyyy-MM-dd"));
}

QString StringUtils::getYMDDayFromDate(const std::optional<QDateTime> &date) {
    return DateUtil::formatDate(date, QStringLiteral("yyyy-MM-dd"));
}

QString StringUtils::formatAmount(double number) {
    // Built once on first use, so later calls do not construct a locale.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(number, 'f', 2);
}

QString StringUtils::formatYuan(double number) {
    // The shortest digits that read back as the same double; a whole number has no dot, so 1000
    // gives "1000" and then "1000.0".
    QString text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString StringUtils::bankEnd4(const QString &text) { return text.size() > 4 ? text.right(4) : text; }

QString StringUtils::getOverflow(const std::optional<QString> &text) {
    if (!text) {
        return QString();
    }
    // Works on code points so that a surrogate pair is never split by the zero-width space: "ab"
    // becomes "a", U+200B, "b".
    const QList<uint> codePoints = text->toUcs4();
    QString spread;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (i > 0) {
            spread.append(QChar(0x200B));
        }
        const char32_t codePoint = codePoints.at(i);
        spread.append(QString::fromUcs4(&codePoint, 1));
    }
    return spread;
}

// When the values do not compare equal directly, their compact JSON encodings are compared
// instead.
bool StringUtils::objEquals(const QJsonValue &a, const QJsonValue &b) { return a == b || encode(a) == encode(b); }

std::shared_ptr<TextInputFormatter> StringUtils::getBackFormatter() { return std::make_shared<BankCardFormatter>(); }
