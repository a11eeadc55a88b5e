/*
 * Holds routes in the order they were added and looks them up by method and path.
 */
#include "dev_router.h"

void DevRouter::add(const QByteArray &method, const QString &path, Access access, Handler handler) {
    routes_.append(Route{method, path, access, std::move(handler)});
}

// The first route in insertion order that matches wins, so an earlier prefix route shadows later
// routes below it. Methods are compared byte for byte.
std::optional<DevRouter::Match> DevRouter::find(const QByteArray &method, const QString &path) const {
    for (const Route &route : routes_) {
        if (route.method != method) {
            continue;
        }
        const bool prefix = route.path.endsWith(QLatin1Char('/'));
        if ((prefix && path.startsWith(route.path)) || (!prefix && path == route.path)) {
            return Match{route.access, route.handler};
        }
    }
    return std::nullopt;
}
