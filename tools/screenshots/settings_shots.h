#pragma once

// The settings panel and the account-security pages: the change of the login number (both steps), the
// login devices and closing the account.
class SettingsShots {
public:
    static void shootAll();
};
