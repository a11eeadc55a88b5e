#pragma once

class TabPage;

// The frame's route ("/"), and the frame built with the application's models and services.
class RootRoutes {
public:
    static void registerRoutes();
    static TabPage *tabPage();
};
