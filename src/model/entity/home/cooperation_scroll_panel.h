#pragma once

#include <QJsonObject>
#include <QString>

// One entry of the platform's running banner.
struct CooperationScrollPanel {
    QString content;
    QString createTime;
    QString createUserName;

    // Throws DecodeError when a present value is not a text.
    static CooperationScrollPanel fromJson(const QJsonObject &json);
};
