/*
 * Keeps the address book menu's selection as an index plus the chosen organization's id. follow()
 * re-anchors it after each organization list and select() applies a tap. Both store through
 * setIndex(), which keeps the id in step with the index.
 */
#include "view_model/address_book/address_book_selection.h"

void AddressBookSelection::follow(const QStringList &organizationIds) {
    if (organizationId_) {
        const qsizetype position = organizationIds.indexOf(*organizationId_);
        if (position >= 0) {
            setIndex(firstOrganization + int(position), organizationIds);
            return;
        }
    }
    const int entries = firstOrganization + int(organizationIds.size());
    // With two organizations there are 5 entries, so a kept index of 5 or more, or none yet, falls
    // back to entry 3, or to joinCompany when the list is empty.
    if (!index_ || *index_ >= entries) {
        setIndex(organizationIds.isEmpty() ? joinCompany : firstOrganization, organizationIds);
        return;
    }
    setIndex(*index_, organizationIds);
}

bool AddressBookSelection::select(int index, const QStringList &organizationIds) {
    if (index_ == index || index < 0 || index >= firstOrganization + organizationIds.size()) {
        return false;
    }
    setIndex(index, organizationIds);
    return true;
}

void AddressBookSelection::setIndex(int index, const QStringList &organizationIds) {
    index_ = index;
    if (index >= firstOrganization) {
        organizationId_ = organizationIds.at(index - firstOrganization);
    } else {
        organizationId_.reset();
    }
}
