#include "json_body.h"

#include "dev_request.h"

#include <QJsonDocument>

#include <cmath>

JsonBody::JsonBody(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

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
    if (value.toString().trimmed().isEmpty()) {
        refuse(key, QStringLiteral("缺少参数：") + fullName(key));
    }
    return value.toString();
}

QString JsonBody::optionalText(const QString &key) {
    const std::optional<QString> value = nullableText(key);
    return value && !value->trimmed().isEmpty() ? value->trimmed() : QString();
}

std::optional<QString> JsonBody::nullableText(const QString &key) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        wrongKind(key);
        return std::nullopt;
    }
    return value.toString();
}

qint64 JsonBody::integer(const QString &key) {
    const QJsonValue value = required(key);
    if (value.isUndefined() || value.isNull()) {
        return 0;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 1e15) {
        wrongKind(key);
        return 0;
    }
    return qint64(number);
}

double JsonBody::number(const QString &key) {
    const QJsonValue value = required(key);
    if (value.isDouble() && std::isfinite(value.toDouble())) {
        return value.toDouble();
    }
    bool parsed = false;
    const double number = value.isString() ? value.toString().trimmed().toDouble(&parsed) : 0.0;
    if (!parsed && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
    return parsed && std::isfinite(number) ? number : 0.0;
}

std::optional<double> JsonBody::optionalNumber(const QString &key) {
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isDouble()) {
        wrongKind(key);
        return std::nullopt;
    }
    return value.toDouble();
}

bool JsonBody::boolean(const QString &key) {
    const QJsonValue value = required(key);
    if (!value.isBool() && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
    return value.toBool();
}

JsonBody JsonBody::child(const QString &key) {
    const QJsonValue value = required(key);
    if (!value.isObject() && !(value.isUndefined() || value.isNull())) {
        wrongKind(key);
    }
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
