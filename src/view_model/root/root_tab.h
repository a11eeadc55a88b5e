#pragma once

// The five areas of the frame, in the order of the side bar.
enum class RootTab { home, cases, addressList, message, mine };

constexpr int rootTabCount = 5;

constexpr int rootTabIndex(RootTab tab) { return static_cast<int>(tab); }
