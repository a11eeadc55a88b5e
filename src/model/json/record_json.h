#pragma once

#include "util/json_reader.h"
#include "util/json_transform_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <initializer_list>
#include <optional>
#include <utility>

// Reading rules shared by the case records, on top of JsonReader and JsonTransformUtil.
namespace RecordJson {

// The text, or null for none.
QJsonValue textOrNull(const std::optional<QString> &text);

// Texts that are checked for their kind and then dropped.
void dropTexts(const JsonReader &read, std::initializer_list<const char *> keys);

// Absent or null gives none; an object itself; anything else fails `record`.
std::optional<QJsonObject> optObject(const QJsonObject &json, const QString &key, const char *record);
// The same for a value already taken from its object.
std::optional<QJsonObject> optObject(const QJsonValue &value, const QString &key, const char *record);
// An object, or none for anything else (a member that is skipped when it is not an object).
std::optional<QJsonObject> objectOrSkip(const QJsonValue &value);

// Absent or null gives 0; otherwise a JSON number with no fraction, or `record` fails.
int strictInt(const QJsonValue &value, const QString &key, const char *record);
// How a count may be written: only as a JSON number, or also as its digits (then absent or null
// reads as 0).
enum class CountForm { number, numberOrDigits };
// How many records are in a state: a whole number of at least 0 (and at most 2^53, which a JSON
// number still holds exactly) in the given form, or `record` fails. Sums of counts are 64-bit.
qint64 count(const QJsonValue &value, const QString &key, const char *record, CountForm form);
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

// One member of a record as its reader finds it, read by the same rules as JsonReader's: null reads
// as absent, a value of another kind fails the record. It reads the value where it lies in its
// object, so that a member that is only checked costs no copy of its text.
class Member {
public:
    Member(QJsonValueConstRef value, QLatin1StringView key, const char *record)
        : value_(value), key_(key), record_(record) {}

    QJsonValue value() const { return value_; }
    std::optional<QString> optText() const;
    // Checks the kind of a text that is not kept.
    void checkText() const;
    bool boolean() const;
    // Read leniently (JsonTransformUtil).
    double lenientReal() const;
    int lenientInt() const { return JsonTransformUtil::parseInt(value()); }
    // A JSON number, null reading as 0.0.
    double strictReal() const;
    // Null gives none; an object itself; anything else fails the record.
    std::optional<QJsonObject> optObject() const;
    template <typename T>
    QList<T> list() const {
        return RecordJson::list<T>(value(), record_);
    }

private:
    // Absent or null.
    bool absent() const;
    [[noreturn]] void fail(const char *expected) const;

    QJsonValueConstRef value_;
    QLatin1StringView key_;
    const char *record_;
};

// Which members of an object were read, by their position in it.
using SeenMembers = QVarLengthArray<bool, 64>;

// Fails `record` when one of `keys` holds anything but a text or null. Only the members not read and
// of another kind are looked at by name, so that an object whose other members are texts costs no
// search for these keys at all.
void checkTexts(const QJsonObject &json, const SeenMembers &seen, const QStringList &keys, const char *record);

// The readers of a record's members by key. Each key read is found with one search of the object
// (its keys are sorted) and read where it lies: neither the keys nor the values that are only checked
// are copied, and keys the record does not know are never looked at. A key that is absent is simply
// not met, so a target starts with what an absent key gives. Texts that are only checked for their
// kind are not searched for at all (checkTexts).
template <typename Target>
class Members {
public:
    using Read = void (*)(Target &target, const Member &member);

    Members(const char *record, std::initializer_list<std::pair<const char *, Read>> readers,
            std::initializer_list<const char *> checkedTexts = {})
        : record_(record) {
        readers_.reserve(qsizetype(readers.size()));
        for (const auto &[key, read] : readers) {
            add(key, read);
        }
        for (const char *key : checkedTexts) {
            addCheckedText(key);
        }
    }

    void add(const char *key, Read read) {
        readers_.append(Reader{QLatin1StringView(key), QString::fromLatin1(key), read});
    }
    void addCheckedText(const char *key) { checkedTexts_.append(QString::fromLatin1(key)); }

    void read(const QJsonObject &json, Target &target) const {
        const auto begin = json.constBegin();
        const auto end = json.constEnd();
        SeenMembers seen(checkedTexts_.isEmpty() ? 0 : json.size(), false);
        for (const Reader &reader : readers_) {
            const auto found = json.constFind(QStringView(reader.text));
            if (found != end) {
                if (!seen.isEmpty()) {
                    seen[found - begin] = true;
                }
                reader.read(target, Member(found.value(), reader.key, record_));
            }
        }
        if (!checkedTexts_.isEmpty()) {
            checkTexts(json, seen, checkedTexts_, record_);
        }
    }

    const char *record() const { return record_; }

private:
    struct Reader {
        QLatin1StringView key;
        QString text;  // the key as the object's search wants it
        Read read;
    };

    const char *record_;
    QList<Reader> readers_;
    QStringList checkedTexts_;
};

// The first text, else the text under `secondKey`: a key that counts only when another one is absent
// or null, so it is looked up (and checked) only then.
std::optional<QString> textOr(const std::optional<QString> &first, const QJsonObject &json, const char *secondKey,
                              const char *record);

}  // namespace RecordJson
