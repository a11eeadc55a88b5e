#pragma once

#include "dev_response.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct DevRequest;

// Reads a JSON object key by key and remembers the first key that is missing or of the wrong kind,
// so that a handler reads everything it needs first and refuses the request with one 400 envelope
// before it changes anything.
class JsonBody {
public:
    static constexpr double largestYuan = 1e9;

    explicit JsonBody(QJsonObject object, QString path = QString());
    // The request body, which must be a JSON object.
    static JsonBody of(const DevRequest &request);
    // The request body, which must be a JSON array; nullopt (and `problem` set) otherwise.
    static std::optional<QJsonArray> arrayOf(const DevRequest &request, QString *problem);

    bool isValid() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // A 400 envelope with the Chinese message of the first problem.
    DevResponse badRequest() const;
    static DevResponse badRequest(const QString &problem);
    const QJsonObject &object() const { return object_; }

    // A non-empty text.
    QString text(const QString &key);
    // Absent and null read as a null text; an empty text reads as a null text too (no condition).
    QString optionalText(const QString &key);
    // An optional text that, when given, is one of `codes`.
    QString optionalCode(const QString &key, const QStringList &codes);
    // A text or null, kept as it is (an empty text stays empty).
    std::optional<QString> nullableText(const QString &key);
    // A whole JSON number.
    qint64 integer(const QString &key);
    // An amount of money in yuan: a JSON number of at least one fen, with at most two decimals and
    // at most `largestYuan`; answered in whole fen (0 when refused). `label` names it in the Chinese
    // refusals ("协议结清额").
    qint64 money(const QString &key, const QString &label);
    // The same when present; absent and null read as nullopt.
    std::optional<qint64> optionalMoney(const QString &key, const QString &label);
    // A JSON number when present; absent and null read as nullopt.
    std::optional<double> optionalNumber(const QString &key);
    bool boolean(const QString &key);
    // A boolean when present; absent and null read as nullopt.
    std::optional<bool> optionalBoolean(const QString &key);
    // A nested object, read with the same rules; its problems become this body's.
    JsonBody child(const QString &key);
    QJsonArray array(const QString &key);
    // A non-empty array of non-empty texts.
    QStringList texts(const QString &key);
    // Marks a value that has the right kind but is not acceptable.
    void refuse(const QString &key, const QString &reason = QString());
    void adopt(const JsonBody &child);

private:
    QJsonValue required(const QString &key);
    // The value when it is present and of the kind; absent, null and (noted) a wrong kind read as undefined.
    QJsonValue present(const QString &key, bool (QJsonValue::*isKind)() const);
    void wrongKind(const QString &key);
    qint64 fenOf(const QString &key, const QJsonValue &value, const QString &label);
    QString fullName(const QString &key) const;

    QJsonObject object_;
    QString path_;
    QString problem_;
};
