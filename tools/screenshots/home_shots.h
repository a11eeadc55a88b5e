#pragma once

// The home page against the devserver's demo data: as a member of an organization, and without one.
class HomeShots {
public:
    static void shootAll();
};
