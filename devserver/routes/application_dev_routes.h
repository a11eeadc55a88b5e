#pragma once

#include <memory>

class ApplicationWorkflow;
class DevRouter;
class DevStores;

// "/dev/applications": what the backend's staff do to applications to join, for tests and demos.
// Deciding one as staff would, with the same notice: POST /dev/applications/decide {"applicationId",
// "approve", "remark"}; a user's applications, newest first: GET /dev/applications?mobile=…, answering
// [{"joinId", "companyId", "companyName", "nickName", "approveStatus"}].
namespace ApplicationDevRoutes {
void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> workflow);
}
