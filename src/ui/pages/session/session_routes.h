#pragma once

class LoginPage;
class SplashPage;

// The session area's routes ("splash", "login"), and its pages built with the application's models
// and services.
class SessionRoutes {
public:
    static void registerRoutes();
    static SplashPage *splashPage();
    static LoginPage *loginPage();
};
