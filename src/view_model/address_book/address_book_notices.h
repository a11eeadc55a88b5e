#pragma once

#include <QObject>

// The realtime notices that concern the address book, as the frame's socket router passes them on:
// the pages that show memberships and applications reload on them.
class AddressBookNotices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // "1020202": an application of the user's was decided; his memberships may have changed.
    void membershipDecided();
    // "1020101": somebody applied to an organization the user administers.
    void applicationFiled();
    // "1020303": the user left or was removed from an organization, or a member left one he administers.
    void membershipEnded();
};
