#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The backend's envelope {"code", "msg", "data"}.
struct ResponseData {
    int code = 0;
    std::optional<QString> message;
    QJsonValue data;

    bool success() const { return code == 200; }

    // An envelope is a JSON object with an integer "code" and a text or null "msg";
    // anything else is not one. `problem` receives why not.
    static std::optional<ResponseData> read(const QJsonValue &body, QString *problem = nullptr);
};
