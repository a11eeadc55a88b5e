#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrlQuery>

// A request as the devserver's handlers see it; `path` is below "/api".
struct DevRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    QByteArray contentType;
    QByteArray authorization;
    bool hasAuthorization = false;
    QByteArray version;
    QByteArray platform;
    QString origin;  // "http://host:port" as the client addressed the server
    QString userId;  // set for signed-in endpoints once the token was checked

    QString param(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    // The last segment of the path: the id of a read by id ("…/findByCaseId/{caseId}").
    QString pathTail() const { return path.section(QLatin1Char('/'), -1); }
    QJsonValue json() const;
    QJsonObject queryObject() const;
    // What the request log keeps: {"method", "path", "query", "body" (the JSON body or null), "authorized"
    // (whether it carried a token in "Authorization"; never the token)}.
    QJsonObject record() const;
};
