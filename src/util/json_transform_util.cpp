/*
 * Lenient conversions that never throw: numbers are accepted as JSON numbers or as their text, and
 * anything unreadable falls back to 0, none, an empty object or an empty array.
 */
#include "util/json_transform_util.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

// Text must be a whole integer for toInt, so "12.5" gives 0; a JSON number is truncated toward
// zero instead: 12.9 gives 12, -12.9 gives -12.
int JsonTransformUtil::parseInt(const QJsonValue &value) {
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : 0;
    }
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
        // NaN, infinities and values beyond int's range give 0 rather than an undefined
        // conversion.
        if (!std::isfinite(number) || number > std::numeric_limits<int>::max() ||
            number < std::numeric_limits<int>::min()) {
            return 0;
        }
        return int(number);
    }
    return 0;
}

std::optional<double> JsonTransformUtil::parseDoubleOrNull(const QJsonValue &value) {
    if (value.isDouble()) {
        return value.toDouble();
    }
    if (value.isString()) {
        bool ok = false;
        // The text is trimmed first, so " 3.5 " gives 3.5.
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok) {
            return number;
        }
    }
    return std::nullopt;
}

double JsonTransformUtil::parseDouble(const QJsonValue &value) { return parseDoubleOrNull(value).value_or(0.0); }

QJsonObject JsonTransformUtil::transformMap(const QJsonValue &value) {
    if (value.isObject()) {
        return value.toObject();
    }
    if (value.isString()) {
        // A string holding JSON text is parsed, so "{\"a\":1}" gives an object with a.
        const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
        return document.object();  // empty when the text is not a JSON object
    }
    return QJsonObject();
}

QJsonArray JsonTransformUtil::transformList(const QJsonValue &value) {
    return value.isArray() ? value.toArray() : QJsonArray();
}

QJsonArray JsonTransformUtil::transformListFromContent(const QJsonValue &value) {
    // toObject of a non-object is empty, so a value without an array under "content" gives an
    // empty array.
    return transformList(value.toObject().value(QStringLiteral("content")));
}
