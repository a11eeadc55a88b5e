#pragma once

#include "util/json_reader.h"
#include "util/json_transform_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

// Reading rules shared by the case records, on top of JsonReader and JsonTransformUtil.
namespace RecordJson {

// The text, or null for none.
QJsonValue textOrNull(const std::optional<QString> &text);

// Texts that are checked for their kind and then dropped.
void dropTexts(const JsonReader &read, std::initializer_list<const char *> keys);

// Absent or null gives none; an object itself; anything else fails `record`.
std::optional<QJsonObject> optObject(const QJsonObject &json, const QString &key, const char *record);
// An object, or none for anything else (a member that is skipped when it is not an object).
std::optional<QJsonObject> objectOrSkip(const QJsonValue &value);

// Absent or null gives 0; otherwise a JSON number with no fraction, or `record` fails.
int strictInt(const QJsonValue &value, const QString &key, const char *record);
// Absent or null gives 0.0; otherwise a JSON number, or `record` fails.
double strictReal(const QJsonValue &value, const QString &key, const char *record);

// The elements of a list (anything but an array reads as empty), each decoded by T::fromJson;
// an element that is not an object fails `record`.
template <typename T>
QList<T> list(const QJsonValue &value, const char *record) {
    // Read through a const array: a shared one would be copied to iterate it otherwise.
    const QJsonArray elements = JsonTransformUtil::transformList(value);
    QList<T> items;
    items.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        items.append(T::fromJson(JsonReader::requireObject(element, record)));
    }
    return items;
}

}  // namespace RecordJson
