#pragma once

// The organization area's routes ("organization").
class OrganizationRoutes {
public:
    static void registerRoutes();
};
