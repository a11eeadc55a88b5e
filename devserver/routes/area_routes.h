#pragma once

class DevRouter;

// "/user-service/area": the trees of administrative areas. They are public reference data, so
// they answer without a session.
namespace AreaRoutes {
void install(DevRouter &router);
}
