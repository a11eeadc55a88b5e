#pragma once

#include "view_model/case/case_services.h"

// The case area's routes ("externalMediationDetail") and the application's services it works with.
class CaseRoutes {
public:
    static void registerRoutes();
    static CaseServices services();
};
