/*
 * Holds the selected tab and fans each change out to the changed signal, the handle-keyed
 * listeners and the single onPageChanged_ callback, in that order.
 */
#include "view_model/root/tab_model.h"

#include "view_model/root/root_tab.h"

void TabModel::changeSelectPage(int index) {
    // The signal fires even when the index is unchanged.
    selectedIndex_ = index;
    Q_EMIT changed();
    const auto listeners = listeners_;  // a listener may remove itself
    // std::map iterates by handle, so listeners run in the order they were added.
    for (const auto &[handle, listener] : listeners) {
        listener(index);
    }
    if (onPageChanged_) {
        onPageChanged_(index);
    }
}

int TabModel::addPageChangedListener(Listener listener) {
    if (!listener) {
        // Handles start at 1, so 0 marks an empty listener that was not added; removing 0 or an
        // unknown handle erases nothing.
        return 0;
    }
    const int handle = nextHandle_++;
    listeners_.emplace(handle, std::move(listener));
    return handle;
}

void TabModel::removePageChangedListener(int handle) { listeners_.erase(handle); }

void TabModel::showCasePage(const QString &status) {
    // The status is stored before switching, so a listener reacting to the cases tab can already
    // take it.
    caseStatus_ = status;
    changeSelectPage(rootTabIndex(RootTab::cases));
}

std::optional<QString> TabModel::getInitCaseStatus() {
    std::optional<QString> status = caseStatus_;
    // The status is handed out once; a second call answers empty.
    caseStatus_.reset();
    return status;
}
