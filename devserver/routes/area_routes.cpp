/*
 * Registers the two area-tree GET routes without session checks. Each answers a tree that
 * AreaTreeData builds once, on first use: the tree with all three levels, or the one with
 * provinces and cities only.
 */
#include "routes/area_routes.h"

#include "dev_router.h"
#include "routes/area_tree_data.h"

namespace AreaRoutes {

void install(DevRouter &router) {
    router.add("GET", QStringLiteral("/user-service/area/getAreaTree"), DevRouter::Access::open,
               [](const DevRequest &) { return DevResponse::ok(AreaTreeData::instance().fullTree()); });
    router.add("GET", QStringLiteral("/user-service/area/getSimpleAreaTree"), DevRouter::Access::open,
               [](const DevRequest &) { return DevResponse::ok(AreaTreeData::instance().simpleTree()); });
}

}  // namespace AreaRoutes
