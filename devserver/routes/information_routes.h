#pragma once

class DevRouter;
class InformationStore;

// "/user-service" for the platform's articles: pages of notices and of recommended news, one article,
// counting a reading, liking, and the pictures of the bodies (also open to anybody below "/public").
namespace InformationRoutes {
void install(DevRouter &router, InformationStore &information);
}
