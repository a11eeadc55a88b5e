#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The mediator's free-text mediation record of a case.
struct MediateRecord {
    std::optional<QString> id;
    std::optional<QString> content;

    // Throws DecodeError when a text holds another kind of value.
    static MediateRecord fromJson(const QJsonObject &json);
};
