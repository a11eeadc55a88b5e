#pragma once

#include "ui/pages/profile/mine_page.h"

struct TabDependencies;

// The mine area's routes ("personInfo"), its page in the frame, the qualification prompt it lays over
// the case area, and the application's services the area works with.
class ProfileRoutes {
public:
    static void registerRoutes();
    static MinePage::Services services();
    static QWidget *minePage(const TabDependencies &dependencies);
    // Lays the prompt over the case area; it lives with it.
    static void layQualificationPromptOver(QWidget *caseArea, const TabDependencies &dependencies);
};
