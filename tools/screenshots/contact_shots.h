#pragma once

// The contacts of a seeded debtor: the list view-only and in its window, the form for a new, an
// existing and the debtor's own entry, and the custom relation alert.
class ContactShots {
public:
    static void shootAll();
};
