#pragma once

#include "ui/pages/root/watermark_overlay.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class CompanySelectModel;
class JPushModel;
class MessageService;
class PageStack;
class QStackedWidget;
class SideBarEntry;
class TabModel;
class UserModel;

// The frame once signed in: the side bar with the five areas, each area in its own page
// stack kept alive, the watermark over the case area, and logging out on "Logout".
class TabPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<UserModel> userModel;
        std::shared_ptr<CompanySelectModel> companies;
        std::shared_ptr<JPushModel> unread;
        MessageService *messages = nullptr;
    };

    static constexpr int areaCount = 5;
    static const std::array<QString, areaCount> &labels();

    explicit TabPage(Dependencies dependencies, QWidget *parent = nullptr);
    ~TabPage() override;
    static TabPage *create();

    TabModel *tabModel() const { return tabModel_; }
    PageStack *areaStack(int index) const;
    SideBarEntry *entry(int index) const { return entries_.at(size_t(index)); }
    WatermarkOverlay *watermark() const { return watermark_; }
    bool alertShowing() const { return alertShowing_; }

    void changeSelectPage(int index);
    void showSecurityAlert(const QString &message);
    void logout();

private:
    QWidget *buildSideBar();
    void onPageChanged(int index);
    void openSocket();

    Dependencies dependencies_;
    TabModel *tabModel_;
    QStackedWidget *areas_;
    std::array<SideBarEntry *, areaCount> entries_{};
    QPointer<WatermarkOverlay> watermark_;
    bool alertShowing_ = false;
};
