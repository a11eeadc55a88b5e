#include "dev_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QJsonValue DevRequest::json() const {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        return document.object();
    }
    if (document.isArray()) {
        return document.array();
    }
    return QJsonValue();
}
