#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// What document recognition read from a document.
struct DocOcrInfo {
    std::optional<QString> caseNo;
    std::optional<double> amount;  // a number, or a text holding one
    std::optional<QString> arriveTime;

    // Throws DecodeError when a text field holds another kind of value.
    static DocOcrInfo fromJson(const QJsonObject &json);
};
