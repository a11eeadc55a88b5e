/*
 * Reads one record's JSON object strictly: an absent or null key gives none or the caller's
 * default, and a value of any other JSON type throws DecodeError naming the record and the key.
 * The text lookups go through textAt, which finds the key once with constFind and judges its kind
 * through kindOf, so the value is only copied out once it is known to be a string. The Latin-1
 * overloads widen the key into a stack buffer with Utf16Key for that search. requireObject guards
 * the payload before a reader is built over it, and putOpt writes an optional text back.
 */
#include "util/json_reader.h"

#include <QVarLengthArray>

namespace {

// A key given in Latin-1 as the object's search wants it, without a copy on the heap.
class Utf16Key {
public:
    // Each Latin-1 byte is the Unicode code point of the same value, so widening byte by byte
    // gives the same key; keys up to 64 characters stay in the inline buffer.
    explicit Utf16Key(QLatin1StringView key) : text_(key.size()) {
        for (qsizetype i = 0; i < key.size(); ++i) {
            text_[i] = char16_t(uchar(key.at(i).toLatin1()));
        }
    }
    QStringView view() const { return QStringView(text_.constData(), text_.size()); }

private:
    QVarLengthArray<char16_t, 64> text_;
};

}  // namespace

// With record "order" and key "id" the message reads: order: "id" is not a text.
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

// The end iterator is checked before value() is read, because dereferencing constEnd is not
// allowed.
QJsonValue::Type JsonReader::kindOf(QJsonObject::const_iterator found) const {
    return found == object_.constEnd() ? QJsonValue::Undefined : found.value().type();
}

std::optional<QString> JsonReader::textAt(QStringView key) const {
    const QJsonObject::const_iterator found = object_.constFind(key);
    const QJsonValue::Type kind = kindOf(found);
    // Absent and null are treated alike, so a server that omits a field and one that sends null
    // both give none.
    if (kind == QJsonValue::Undefined || kind == QJsonValue::Null) {
        return std::nullopt;
    }
    if (kind != QJsonValue::String) {
        fail(key.toString(), "a text");
    }
    return found.value().toString();
}

std::optional<QString> JsonReader::optText(const QString &key) const { return textAt(QStringView(key)); }

std::optional<QString> JsonReader::optText(QLatin1StringView key) const { return textAt(Utf16Key(key).view()); }

// Applies the same rule as textAt (absent, null or string pass) but never converts the value to a
// QString.
void JsonReader::checkText(QLatin1String key) const {
    const QJsonValue::Type kind = kindOf(object_.constFind(Utf16Key(key).view()));
    if (kind != QJsonValue::Undefined && kind != QJsonValue::Null && kind != QJsonValue::String) {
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
    // An empty optional is written as JSON null rather than left out, so the key is present either
    // way.
    object.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
}

QJsonObject JsonReader::requireObject(const QJsonValue &data, const char *record) {
    if (!data.isObject()) {
        throw DecodeError(QStringLiteral("%1: the data is not an object").arg(QLatin1String(record)));
    }
    return data.toObject();
}
