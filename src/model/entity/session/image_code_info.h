#pragma once

#include <QJsonObject>
#include <QString>

// A picture verification code: the picture (Base64), its code and its id.
struct ImageCodeInfo {
    QString codeImage;
    QString imgCode;
    QString id;

    static ImageCodeInfo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
