/*
 * Builds one compact JSON object as UTF-8 bytes. The constructor opens the brace, and each writer
 * adds a key, with a comma before it when a field is already there, followed by the value. done()
 * closes the object. array() joins values that are already written into a JSON array.
 */
#include "storage/json_text.h"

#include <QList>
#include <QLocale>

#include <algorithm>

JsonText::JsonText() {
    buffer_.reserve(512);
    buffer_.append('{');
}

void JsonText::key(const char *name) {
    // A size above 1 means something follows the opening brace, so this key needs a separating
    // comma.
    if (buffer_.size() > 1) {
        buffer_.append(',');
    }
    buffer_.append('"').append(name).append("\":");
}

void JsonText::quoted(const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    // Checks the bytes first so that the common text with nothing to escape is copied in one
    // append. The c >= 0 test keeps UTF-8 bytes of 0x80 and above, which are negative where char
    // is signed, out of the control range.
    const bool plain =
        std::none_of(utf8.begin(), utf8.end(), [](char c) { return c == '"' || c == '\\' || (c >= 0 && c < 0x20); });
    buffer_.append('"');
    if (plain) {
        buffer_.append(utf8);
    } else {
        for (const char c : utf8) {
            if (c == '"' || c == '\\') {
                buffer_.append('\\').append(c);
            } else if (c >= 0 && c < 0x20) {
                buffer_.append("\\u00").append(QByteArray::number(int(c), 16).rightJustified(2, '0'));
            } else {
                buffer_.append(c);
            }
        }
    }
    buffer_.append('"');
}

JsonText &JsonText::text(const char *name, const QString &value) {
    key(name);
    quoted(value);
    return *this;
}

JsonText &JsonText::textOrNull(const char *name, const QString &value) {
    return value.isEmpty() ? null(name) : text(name, value);
}

JsonText &JsonText::integer(const char *name, qint64 value) {
    key(name);
    buffer_.append(QByteArray::number(value));
    return *this;
}

JsonText &JsonText::number(const char *name, double value) {
    key(name);
    // FloatingPointShortest writes the fewest digits that read back to the same double, for
    // example 0.1 rather than 0.10000000000000001.
    buffer_.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    return *this;
}

JsonText &JsonText::boolean(const char *name, bool value) {
    key(name);
    buffer_.append(value ? "true" : "false");
    return *this;
}

JsonText &JsonText::null(const char *name) {
    key(name);
    buffer_.append("null");
    return *this;
}

JsonText &JsonText::raw(const char *name, const QByteArray &json) {
    key(name);
    // An empty value is written as null, so the object stays valid JSON.
    buffer_.append(json.isEmpty() ? QByteArray("null") : json);
    return *this;
}

QByteArray JsonText::done() {
    // Appends the closing brace on every call, so done() is meant to be called once, after the
    // last field.
    buffer_.append('}');
    return buffer_;
}

QByteArray JsonText::array(const QList<QByteArray> &values) {
    QByteArray json("[");
    for (qsizetype i = 0; i < values.size(); ++i) {
        json.append(i == 0 ? "" : ",").append(values.at(i));
    }
    return json.append(']');
}
