#pragma once

// A panel of the address book that may hold typed data not yet submitted (the create form): the
// address book asks before it switches away from it while it says so.
class AddressBookEditablePanel {
public:
    virtual ~AddressBookEditablePanel() = default;
    virtual bool isEditing() const = 0;
};
