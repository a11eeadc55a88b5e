#include "routes/user_routes.h"

#include "dev_database.h"
#include "dev_router.h"

namespace UserRoutes {

void install(DevRouter &router, DevDatabase &database) {
    router.add("GET", QStringLiteral("/user-service/employeeI/getEmployeeInfo"), DevRouter::Access::signedIn,
               [&database](const DevRequest &request) {
                   const auto user = database.userById(request.userId);
                   return user ? DevResponse::ok(*user) : DevResponse::fail(QStringLiteral("用户不存在"));
               });
}

}  // namespace UserRoutes
