#pragma once

class DevRouter;
class DevDatabase;
class FaultInjector;
class StompBroker;

// "/dev": what the backend's own staff and the tests do (sessions, faults). Only with --dev-endpoints.
namespace DevRoutes {
void install(DevRouter &router, DevDatabase &database, FaultInjector &faults, StompBroker &broker);
}
