#pragma once

// The case filter window of two groups and the hand-on window, against the devserver's demo data.
class CaseWindowShots {
public:
    static void shootAll();
};
