#pragma once

#include "ui/pages/root/tab_dependencies.h"
#include "view_model/root/root_tab.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

// One area of the frame: its side-bar entry, how its first page is built, and what selecting
// it does besides showing it.
struct RootTabEntry {
    RootTab tab;
    QString label;
    QString icon;  // below ":/images/", without the extension
    // Areas that work for the selected organization reload the organizations when selected.
    bool reloadsOrganizations = false;
    // The case area lies under the user's watermark.
    bool watermarked = false;
    std::function<QWidget *(const TabDependencies &)> buildPage;
};

// The five areas in the order of the side bar.
const std::array<RootTabEntry, rootTabCount> &rootTabTable();
const RootTabEntry &rootTabEntry(RootTab tab);
