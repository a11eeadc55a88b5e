#pragma once

// Joining organizations against the devserver's demo data: the join panel with results, the search
// page, the application history, the result of an application in each state and "新的成员".
class OrganizationShots {
public:
    static void shootAll();
};
