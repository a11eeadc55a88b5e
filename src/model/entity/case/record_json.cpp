/*
 * Implements the shared JSON helpers: texts written as null when unset, kind-checked reads of
 * objects, integers and reals, and one error format for every failed key.
 */
#include "model/entity/case/record_json.h"

#include <cmath>
#include <limits>

namespace {

// Produces messages of the shape Debtor: "age" is not an integer.
[[noreturn]] void fail(const char *record, const QString &key, const char *expected) {
    throw DecodeError(QStringLiteral("%1: \"%2\" is not %3").arg(QLatin1String(record), key, QLatin1String(expected)));
}

// A missing key reads as undefined, so both a missing key and null count as absent.
bool absent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

}  // namespace

namespace RecordJson {

QJsonValue textOrNull(const std::optional<QString> &text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

void dropTexts(const JsonReader &read, std::initializer_list<const char *> keys) {
    for (const char *key : keys) {
        read.checkText(QLatin1String(key));
    }
}

std::optional<QJsonObject> optObject(const QJsonObject &json, const QString &key, const char *record) {
    const QJsonValue value = json.value(key);
    if (absent(value)) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        fail(record, key, "an object");
    }
    return value.toObject();
}

std::optional<QJsonObject> objectOrSkip(const QJsonValue &value) {
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

int strictInt(const QJsonValue &value, const QString &key, const char *record) {
    if (absent(value)) {
        return 0;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || number > std::numeric_limits<int>::max() ||
        number < std::numeric_limits<int>::min()) {
        fail(record, key, "an integer");
    }
    return int(number);
}

double strictReal(const QJsonValue &value, const QString &key, const char *record) {
    if (absent(value)) {
        return 0.0;
    }
    // No conversion is done, so a numeric text such as "2.5" fails.
    if (!value.isDouble()) {
        fail(record, key, "a number");
    }
    return value.toDouble();
}

}  // namespace RecordJson
