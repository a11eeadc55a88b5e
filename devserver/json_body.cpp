/*
 * Reads request fields for handlers while keeping only the first problem: every setter of problem_
 * checks that it is still empty, so later reads never overwrite the message the client sees. On a
 * problem, each reader returns a harmless default (empty text, 0, false, nullopt), which lets a
 * handler read every field and check isValid once. A nested object is read through child, which
 * names keys by their dotted path and starts out with the parent's problem; adopt copies a child's
 * problem back to the parent.
 */
#include "json_body.h"

#include "dev_request.h"
#include "storage/case_money.h"

#include <QJsonDocument>

#include <cmath>

JsonBody::JsonBody(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

// A parse failure leaves the document empty, so object() gives an empty object; a valid
// non-object, such as an array, also gives an empty object but a different problem.
JsonBody JsonBody::of(const DevRequest &request) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    JsonBody body(document.object());
    if (error.error != QJsonParseError::NoError) {
        body.problem_ = QStringLiteral("请求内容不是有效的 JSON");
    } else if (!document.isObject()) {
        body.problem_ = QStringLiteral("请求内容格式不正确");
    }
    return body;
}

std::optional<QJsonArray> JsonBody::arrayOf(const DevRequest &request, QString *problem) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = QStringLiteral("请求内容不是有效的 JSON");
        return std::nullopt;
    }
    // An empty array is refused with the same message as a non-array.
    if (!document.isArray() || document.array().isEmpty()) {
        *problem = QStringLiteral("请求内容格式不正确");
        return std::nullopt;
    }
    return document.array();
}

DevResponse JsonBody::badRequest() const { return badRequest(problem_); }

DevResponse JsonBody::badRequest(const QString &problem) {
    return DevResponse::envelope(400, 400, problem, QJsonValue(QJsonValue::Null));
}

// For a child read under "case", the key "amount" is named "case.amount".
QString JsonBody::fullName(const QString &key) const { return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key; }

void JsonBody::wrongKind(const QString &key) {
    if (problem_.isEmpty()) {
        problem_ = QStringLiteral("参数格式不正确：") + fullName(key);
    }
}

void JsonBody::refuse(const QString &key, const QString &reason) {
    if (problem_.isEmpty()) {
        problem_ = reason.isEmpty() ? QStringLiteral("参数不正确：") + fullName(key) : reason;
    }
}

void JsonBody::adopt(const JsonBody &child) {
    if (problem_.isEmpty()) {
        problem_ = child.problem_;
    }
}

QJsonValue JsonBody::required(const QString &key) {
    const QJsonValue value = object_.value(key);
    // Null counts as missing, just like an absent key.
    if ((value.isUndefined() || value.isNull()) && problem_.isEmpty()) {
        problem_ = QStringLiteral("缺少参数：") + fullName(key);
    }
    return value;
}

QString JsonBody::text(const QString &key) {
    const QJsonValue value = required(key);
    if (value.isUndefined() || value.isNull()) {
        return QString();
    }
    if (!value.isString()) {
        wrongKind(key);
        return QString();
    }
    // A text made only of spaces is refused as missing but is still returned as given, untrimmed.
    if (value.toString().trimmed().isEmpty()) {
        refuse(key, QStringLiteral("缺少参数：") + fullName(key));
    }
    return value.toString();
}

QString JsonBody::optionalText(const QString &key) {
    const std::optional<QString> value = nullableText(key);
    // The returned text is trimmed; present has already noted a value of the wrong kind.
    return value && !value->trimmed().isEmpty() ? value->trimmed() : QString();
}

QString JsonBody::optionalCode(const QString &key, const QStringList &codes) {
    const QString code = optionalText(key);
    // The trimmed text is compared, so " A " matches the code "A"; with no reason given, refuse
    // uses the generic message that names the key.
    if (!code.isEmpty() && !codes.contains(code)) {
        refuse(key);
    }
    return code;
}

QJsonValue JsonBody::present(const QString &key, bool (QJsonValue::*isKind)() const) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return QJsonValue(QJsonValue::Undefined);
    }
    if (!(value.*isKind)()) {
        wrongKind(key);
        return QJsonValue(QJsonValue::Undefined);
    }
    return value;
}

std::optional<QString> JsonBody::nullableText(const QString &key) {
    const QJsonValue value = present(key, &QJsonValue::isString);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

qint64 JsonBody::integer(const QString &key) {
    const QJsonValue value = required(key);
    if (value.isUndefined() || value.isNull()) {
        return 0;
    }
    const double number = value.toDouble();
    // The value must be a JSON number with no fraction and a size of at most 1e15, inside the
    // range where doubles hold whole numbers exactly. For example, 3.0 reads as 3, while 3.5, "3"
    // and 1e16 are refused.
    if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 1e15) {
        wrongKind(key);
        return 0;
    }
    return qint64(number);
}

qint64 JsonBody::money(const QString &key, const QString &label) {
    const QJsonValue value = required(key);
    return value.isUndefined() || value.isNull() ? 0 : fenOf(key, value, label);
}

std::optional<qint64> JsonBody::optionalMoney(const QString &key, const QString &label) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return fenOf(key, value, label);
}

qint64 JsonBody::fenOf(const QString &key, const QJsonValue &value, const QString &label) {
    if (!value.isDouble()) {
        refuse(key, label + QStringLiteral("应为数字"));
        return 0;
    }
    const double yuan = value.toDouble();
    // The bounds come first: a fen count of an unbounded amount would not fit in 64 bits.
    if (!(yuan >= 0.01 && yuan <= largestYuan)) {
        refuse(key, label + QStringLiteral("应在 0.01 元到 10 亿元之间"));
        return 0;
    }
    const qint64 fen = CaseMoney::fen(yuan);
    // The fen count is checked against yuan times 100: 12.34 passes, while 12.345 lies 0.5 fen
    // from any whole fen and is refused.
    if (std::abs(yuan * 100.0 - double(fen)) > 1e-6) {
        refuse(key, label + QStringLiteral("最多两位小数"));
        return 0;
    }
    return fen;
}

std::optional<double> JsonBody::optionalNumber(const QString &key) {
    const QJsonValue value = present(key, &QJsonValue::isDouble);
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

bool JsonBody::boolean(const QString &key) {
    const QJsonValue value = required(key);
    // Absent or null read as false, after required has already noted them as missing.
    if (!value.isBool() && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
    return value.toBool();
}

std::optional<bool> JsonBody::optionalBoolean(const QString &key) {
    const QJsonValue value = present(key, &QJsonValue::isBool);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

JsonBody JsonBody::child(const QString &key) {
    const QJsonValue value = required(key);
    if (!value.isObject() && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
    // A value that is not an object gives an empty nested body. The nested body starts with this
    // body's problem, so a problem found earlier stays the first one; the child's own problems
    // reach this body only through adopt.
    JsonBody nested(value.toObject(), fullName(key));
    nested.problem_ = problem_;
    return nested;
}

QJsonArray JsonBody::array(const QString &key) {
    const QJsonValue value = required(key);
    if (!value.isArray() && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
    return value.toArray();
}

QStringList JsonBody::texts(const QString &key) {
    const QJsonArray values = array(key);
    QStringList texts;
    for (const QJsonValue &value : values) {
        // The first entry that is not a text, or is an empty text, ends the read with an empty
        // list. The emptiness check runs only while no problem is known, so an empty array is
        // refused as missing and a missing array keeps the message from required.
        if (!value.isString() || value.toString().isEmpty()) {
            wrongKind(key);
            return {};
        }
        texts.append(value.toString());
    }
    if (isValid() && texts.isEmpty()) {
        refuse(key, QStringLiteral("缺少参数：") + fullName(key));
    }
    return texts;
}
