#pragma once

#include "dev_request.h"
#include "dev_response.h"

#include <QList>

#include <functional>
#include <optional>

// Maps method and path to a handler. A path ending in "/" matches every path below it
// (the rest is the id of a read by id).
class DevRouter {
public:
    enum class Access { open, signedIn };
    using Handler = std::function<DevResponse(const DevRequest &)>;

    void add(const QByteArray &method, const QString &path, Access access, Handler handler);

    struct Match {
        Access access;
        Handler handler;
    };
    std::optional<Match> find(const QByteArray &method, const QString &path) const;

private:
    struct Route {
        QByteArray method;
        QString path;
        Access access;
        Handler handler;
    };
    QList<Route> routes_;
};
