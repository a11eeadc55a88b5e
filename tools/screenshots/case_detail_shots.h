#pragma once

// The case detail's four sections, the update form in both kinds with the instalment schedule,
// the instalment chooser and the update history, against the devserver's demo data.
class CaseDetailShots {
public:
    static void shootAll();
};
