#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>

// A record that could not be read from its JSON.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Strict readers for record fields: a missing or null key gives the default, a value of
// another JSON type fails the whole record with DecodeError.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject &object, const char *record) : object_(object), record_(record) {}

    QString requiredText(const QString &key) const;
    std::optional<QString> optText(const QString &key) const;
    std::optional<QString> optText(QLatin1StringView key) const;
    // Checks that a value that is not kept is a text when present, without copying it.
    void checkText(QLatin1String key) const;
    QString text(const QString &key, const QString &defaultValue) const;
    bool boolean(const QString &key, bool defaultValue) const;
    std::optional<double> optReal(const QString &key) const;
    QJsonValue value(const QString &key) const { return object_.value(key); }

    // The payload as an object, or DecodeError.
    static QJsonObject requireObject(const QJsonValue &data, const char *record);
    static void putOpt(QJsonObject &object, const QString &key, const std::optional<QString> &value);

private:
    [[noreturn]] void fail(const QString &key, const char *expected) const;
    std::optional<QString> textAt(QStringView key) const;
    // The kind of the value under the key, read where it lies; Undefined when the key is absent.
    QJsonValue::Type kindOf(QJsonObject::const_iterator found) const;

    QJsonObject object_;
    const char *record_;
};
