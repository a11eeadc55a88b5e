#pragma once

// The mine area against the devserver's demo data: the mine page with its figures, the profile and its
// one-field editor, and the qualification prompt over the case area.
class ProfileShots {
public:
    static void shootAll();
};
