#pragma once

class DevRouter;
class DevStores;
class FaultInjector;
class NoticeSender;
class RecordLog;
class StompBroker;

// "/dev": what the backend's own staff and the tests do (sessions, notices, faults, the records of
// what arrived). Only with --dev-endpoints; their own requests are not recorded.
namespace DevRoutes {
void install(DevRouter &router, DevStores &stores, FaultInjector &faults, StompBroker &broker, NoticeSender &notices,
             RecordLog &requests);
}
