#pragma once

#include "support/dev_server_process.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

// Calls to a running devserver as its seeded users, each signed in once (the devserver's
// development session), for tests of the devserver's own endpoints.
class SignedInCalls {
public:
    explicit SignedInCalls(DevServerProcess &server) : server_(server) {}

    QByteArray tokenOf(const QString &mobile) {
        auto found = tokens_.find(mobile);
        if (found == tokens_.end()) {
            found =
                tokens_.insert(mobile, server_.signIn(mobile).value(QStringLiteral("accessToken")).toString().toUtf8());
        }
        return *found;
    }

    // Signed in as `mobile` unless it is empty; `address` below the API, or absolute.
    DevServerProcess::Reply send(const QByteArray &method, const QString &address, const QString &mobile,
                                 const QUrlQuery &query = {}, const QJsonObject &body = {}) {
        QUrl url(address.startsWith(QLatin1String("http")) ? address : server_.baseUrl() + address);
        url.setQuery(query);
        DevServerProcess::Headers headers;
        if (!mobile.isEmpty()) {
            headers.append({"Authorization", tokenOf(mobile)});
        }
        const QByteArray bytes = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
        return server_.send(method, url, bytes, headers);
    }

    // "ok" for a success, the refusal's message otherwise.
    static QString outcomeOf(const QJsonObject &envelope) {
        return envelope.value(QStringLiteral("code")).toInt() == 200 ? QStringLiteral("ok")
                                                                     : envelope.value(QStringLiteral("msg")).toString();
    }

private:
    DevServerProcess &server_;
    QHash<QString, QByteArray> tokens_;
};
