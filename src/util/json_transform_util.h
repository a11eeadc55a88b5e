#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Lenient readers for numbers and lists that the backend sends in more than one form.
class JsonTransformUtil {
public:
    static int parseInt(const QJsonValue &value);
    static std::optional<double> parseDoubleOrNull(const QJsonValue &value);
    static double parseDouble(const QJsonValue &value);
    static QJsonObject transformMap(const QJsonValue &value);
    static QJsonArray transformList(const QJsonValue &value);
    static QJsonArray transformListFromContent(const QJsonValue &value);
};
