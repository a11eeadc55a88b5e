#include "util/json_reader.h"

void JsonReader::fail(const QString &key, const char *expected) const {
    throw DecodeError(QStringLiteral("%1: \"%2\" is not %3").arg(QLatin1String(record_), key, QLatin1String(expected)));
}

QString JsonReader::requiredText(const QString &key) const {
    const QJsonValue value = object_.value(key);
    if (!value.isString()) {
        fail(key, "a text");
    }
    return value.toString();
}

std::optional<QString> JsonReader::optText(const QString &key) const {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        fail(key, "a text");
    }
    return value.toString();
}

void JsonReader::checkText(QLatin1String key) const {
    const QJsonValue value = object_.value(key);
    if (!value.isUndefined() && !value.isNull() && !value.isString()) {
        fail(key, "a text");
    }
}

QString JsonReader::text(const QString &key, const QString &defaultValue) const {
    return optText(key).value_or(defaultValue);
}

bool JsonReader::boolean(const QString &key, bool defaultValue) const {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return defaultValue;
    }
    if (!value.isBool()) {
        fail(key, "a boolean");
    }
    return value.toBool();
}

std::optional<double> JsonReader::optReal(const QString &key) const {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isDouble()) {
        fail(key, "a number");
    }
    return value.toDouble();
}

void JsonReader::putOpt(QJsonObject &object, const QString &key, const std::optional<QString> &value) {
    object.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
}

QJsonObject JsonReader::requireObject(const QJsonValue &data, const char *record) {
    if (!data.isObject()) {
        throw DecodeError(QStringLiteral("%1: the data is not an object").arg(QLatin1String(record)));
    }
    return data.toObject();
}
