#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

// The selected area of the frame, and who wants to hear when it changes.
class TabModel : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void(int index)>;

    int selectedIndex() const { return selectedIndex_; }
    void changeSelectPage(int index);
    // Answers a handle for removing the listener again.
    int addPageChangedListener(Listener listener);
    void removePageChangedListener(int handle);
    void setOnPageChanged(Listener onPageChanged) { onPageChanged_ = std::move(onPageChanged); }

    void showCasePage(const QString &status);
    std::optional<QString> getInitCaseStatus();
    void dispose() { listeners_.clear(); }

Q_SIGNALS:
    void changed();

private:
    int selectedIndex_ = 0;
    std::map<int, Listener> listeners_;
    int nextHandle_ = 1;
    Listener onPageChanged_;
    std::optional<QString> caseStatus_;
};
