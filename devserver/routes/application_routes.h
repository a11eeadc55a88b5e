#pragma once

#include <memory>

class ApplicationWorkflow;
class DevRouter;
class DevStores;

// "/user-service" for applications to join an organization: filing and withdrawing one, the
// applicant's history (with his requests to create organizations), one application in detail, and
// the pending applications that an organization's administrators count and decide.
namespace ApplicationRoutes {
void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> workflow);
}
