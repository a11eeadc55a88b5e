#pragma once

// The case area's routes ("externalMediationDetail").
class CaseRoutes {
public:
    static void registerRoutes();
};
