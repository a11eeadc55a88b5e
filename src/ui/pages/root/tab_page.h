/*
 * Declares the signed-in frame: accessors for its tab model, area stacks, side-bar entries,
 * watermark, flags and notifier, plus the three public actions for switching areas, alerting and
 * logging out. The tab model, notices, stacked areas and notifier are Qt children of the frame.
 * The socket router is owned through a unique_ptr. The watermark is tracked through a QPointer
 * because it lives on the window and can be deleted without the frame.
 */
#pragma once

#include "ui/pages/root/tab_dependencies.h"
#include "ui/pages/root/watermark_overlay.h"
#include "view_model/root/root_tab.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class AddressBookNotices;
class DesktopNotifier;
class PageStack;
class QStackedWidget;
class SideBarEntry;
class SocketCommandRouter;
class TabModel;

// The frame once signed in: the side bar with the five areas of the area table, each area in
// its own page stack kept alive, the watermark over the case area, and logging out on "Logout".
class TabPage : public QWidget {
    Q_OBJECT
public:
    using Dependencies = TabDependencies;
    // Sizes entries_ and bounds every area index used with this frame.
    static constexpr int tabCount = rootTabCount;

    explicit TabPage(Dependencies dependencies, QWidget *parent = nullptr);
    ~TabPage() override;

    TabModel *tabModel() const { return tabModel_; }
    PageStack *tabStack(int index) const;
    PageStack *tabStack(RootTab tab) const { return tabStack(rootTabIndex(tab)); }
    // at() throws for an index outside 0 to tabCount − 1.
    SideBarEntry *entry(int index) const { return entries_.at(size_t(index)); }
    SideBarEntry *entry(RootTab tab) const { return entry(rootTabIndex(tab)); }
    WatermarkOverlay *watermark() const { return watermark_; }
    bool alertShowing() const { return alertShowing_; }
    bool loggingOut() const { return loggingOut_; }
    DesktopNotifier *notifier() const { return notifier_; }

    void changeSelectPage(int index);
    void showSecurityAlert(const QString &message);
    void logout();

private:
    QWidget *buildSideBar();
    void listenForLogout();
    void onPageChanged(int index);
    void openSocket();
    void notifyOnDesktop(const QJsonObject &notice);

    Dependencies dependencies_;
    TabModel *tabModel_;
    AddressBookNotices *addressBookNotices_;
    QStackedWidget *areas_;
    // All null until buildSideBar fills them.
    std::array<SideBarEntry *, tabCount> entries_{};
    std::unique_ptr<SocketCommandRouter> socketCommands_;
    DesktopNotifier *notifier_;
    // Becomes null by itself if the window deletes the overlay first.
    QPointer<WatermarkOverlay> watermark_;
    // Set while the security alert is open, so that a second alert or a direct logout waits for
    // it.
    bool alertShowing_ = false;
    // Set once logout starts and never cleared, which blocks later alerts and logouts.
    bool loggingOut_ = false;
};
