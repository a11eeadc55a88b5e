#pragma once

class LoginPage;
class RegisterPage;
class SplashPage;

// The session area's routes ("splash", "login", "register"), and its pages built with the application's models
// and services.
class SessionRoutes {
public:
    static void registerRoutes();
    static SplashPage *splashPage();
    static LoginPage *loginPage();
    static RegisterPage *registerPage();
};
