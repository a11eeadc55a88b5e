#pragma once

// Registration, and the address book against the devserver's demo data: with organizations, without
// any, and the member search.
class AddressBookShots {
public:
    static void shootAll();
};
