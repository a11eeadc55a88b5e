#pragma once

// The settings area's routes ("accountCancellation").
class SettingsRoutes {
public:
    static void registerRoutes();
};
