/*
 * Implements RecordJson's strict readers. Each treats an undefined or null value as absent and
 * gives an empty result (none, 0, 0.0 or false), accepts only the expected JSON kind, and
 * otherwise throws DecodeError through fail, naming the record and the key. Member applies the
 * same rules to a value it reads where it lies in its object. checkTexts finishes a Members::read
 * by looking only at the members that were not read and are neither texts nor null. strictInt and
 * count also bound the number's range.
 */
#include "model/json/record_json.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void fail(const char *record, const QString &key, const char *expected) {
    // For example, fail("UserInfo", "id", "a text") throws with the message UserInfo: "id" is not
    // a text.
    throw DecodeError(QStringLiteral("%1: \"%2\" is not %3").arg(QLatin1String(record), key, QLatin1String(expected)));
}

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
    // json.value gives Undefined for a missing key, which the value overload treats as none, just
    // like null.
    return optObject(json.value(key), key, record);
}

std::optional<QJsonObject> objectOrSkip(const QJsonValue &value) {
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

int strictInt(const QJsonValue &value, const QString &key, const char *record) {
    if (absent(value)) {
        return 0;
    }
    const double number = value.toDouble();
    // 3.0 passes; 3.5 fails on its fraction; 3e10 fails on the range. Both limits of int are exact
    // in a double, so the bounds test is exact and the cast cannot overflow.
    if (!value.isDouble() || std::trunc(number) != number || number > std::numeric_limits<int>::max() ||
        number < std::numeric_limits<int>::min()) {
        fail(record, key, "an integer");
    }
    return int(number);
}

qint64 count(const QJsonValue &value, const QString &key, const char *record, CountForm form) {
    // Only the digits form excuses an absent or null count; in the number form null falls through
    // to the kind tests and fails.
    if (form == CountForm::numberOrDigits && absent(value)) {
        return 0;
    }
    constexpr double largestCount = double(qint64(1) << 53);
    // With digits allowed, "42" gives 42, while "-1", "4.0" and "abc" fail. In the number form any
    // text fails, because the else branch accepts only JSON numbers.
    if (form == CountForm::numberOrDigits && value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        if (ok && number >= 0 && double(number) <= largestCount) {
            return number;
        }
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        // A JSON number with no fraction passes in either form: 4.0 gives 4, and 2^53
        // (9007199254740992) is the largest value accepted.
        if (std::trunc(number) == number && number >= 0 && number <= largestCount) {
            return qint64(number);
        }
    }
    fail(record, key, "a count (a whole number of at least 0)");
}

double strictReal(const QJsonValue &value, const QString &key, const char *record) {
    if (absent(value)) {
        return 0.0;
    }
    if (!value.isDouble()) {
        fail(record, key, "a number");
    }
    return value.toDouble();
}

std::optional<QJsonObject> optObject(const QJsonValue &value, const QString &key, const char *record) {
    if (absent(value)) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        fail(record, key, "an object");
    }
    return value.toObject();
}

bool Member::absent() const {
    const QJsonValue::Type type = value_.type();
    return type == QJsonValue::Undefined || type == QJsonValue::Null;
}

void Member::fail(const char *expected) const { ::fail(record_, key_, expected); }

// Member's readers follow the same absent, kind and fail rules as the free functions, applied to
// value_ where it lies in its object.
std::optional<QString> Member::optText() const {
    if (absent()) {
        return std::nullopt;
    }
    if (!value_.isString()) {
        fail("a text");
    }
    return value_.toString();
}

void Member::checkText() const {
    if (!absent() && !value_.isString()) {
        fail("a text");
    }
}

bool Member::boolean() const {
    if (absent()) {
        return false;
    }
    if (!value_.isBool()) {
        fail("a boolean");
    }
    return value_.toBool();
}

double Member::strictReal() const {
    if (absent()) {
        return 0.0;
    }
    if (!value_.isDouble()) {
        fail("a number");
    }
    return value_.toDouble();
}

std::optional<QJsonObject> Member::optObject() const {
    if (absent()) {
        return std::nullopt;
    }
    if (!value_.isObject()) {
        fail("an object");
    }
    return value_.toObject();
}

double Member::lenientReal() const {
    // A JSON number is taken as it is; any other value, null included, goes to
    // JsonTransformUtil::parseDouble.
    return value_.isDouble() ? value_.toDouble() : JsonTransformUtil::parseDouble(value());
}

// Precondition: seen holds one flag for each member of json, indexed in iteration order, as
// Members::read builds it from found - begin when it has keys to check.
void checkTexts(const QJsonObject &json, const SeenMembers &seen, const QStringList &keys, const char *record) {
    qsizetype position = 0;
    for (auto it = json.constBegin(), end = json.constEnd(); it != end; ++it, ++position) {
        const QJsonValue::Type kind = it.value().type();
        // A member already handed to a reader, a text or a null needs no look-up; only the rest
        // are searched for among keys, so an object whose members are all texts costs no search at
        // all.
        if (seen.at(position) || kind == QJsonValue::String || kind == QJsonValue::Null) {
            continue;
        }
        const QString key = it.key();
        if (keys.contains(key)) {
            fail(record, key, "a text");
        }
    }
}

std::optional<QString> textOr(const std::optional<QString> &first, const QJsonObject &json, const char *secondKey,
                              const char *record) {
    // When first holds a text, it is returned and json is not touched. Only otherwise is secondKey
    // read, and a non-text there throws.
    return first ? first : JsonReader(json, record).optText(QLatin1StringView(secondKey));
}

}  // namespace RecordJson
