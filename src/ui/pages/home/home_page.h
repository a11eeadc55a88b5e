#pragma once

#include "view_model/home/home_model.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AchievementsPanel;
class CaseStatisticsPanel;
class CompanySelectModel;
class OrganizationChip;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TabModel;

// The home area: the selected organization's figures, the latest notices and the number of cases
// in each group. It lives while other areas are shown and reloads whenever it becomes current.
class HomePage : public QWidget {
    Q_OBJECT
public:
    HomePage(std::shared_ptr<CompanySelectModel> companies, TabModel *tabModel, HomeModel::Services services,
             QWidget *parent = nullptr);
    ~HomePage() override;

    HomeModel *model() const { return model_.get(); }
    OrganizationChip *organizationChip() const { return chip_; }
    AchievementsPanel *achievements() const { return achievements_; }
    CaseStatisticsPanel *statistics() const { return statistics_; }
    // "热门资讯": one entry that opens the news page.
    QWidget *newsCard() const { return newsCard_; }
    QScrollArea *scrollArea() const { return scroll_; }

    // Reloads the organizations and the page, as pulling the content down does.
    void pullToRefresh();

    static inline int versionCheckDelayMs = 2000;
    static constexpr int wheelPullDistance = 240;  // two notches of the wheel past the top

Q_SIGNALS:
    // A pull's reload ended.
    void refreshed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildContent();
    QWidget *buildIncomeCard();
    QWidget *buildNoticeCard();
    QWidget *noticeRow(const MessageInfo &notice);
    QWidget *buildNewsCard();
    void showModel();
    void showState();
    void showOrganizationRow();
    void onTabChanged(int index);
    void checkVersion();

    std::shared_ptr<CompanySelectModel> companies_;
    QPointer<TabModel> tabModel_;
    std::shared_ptr<HomeModel> model_;
    int tabListener_ = 0;
    QStackedWidget *stack_;
    QWidget *content_ = nullptr;
    QWidget *stateView_ = nullptr;
    OrganizationChip *chip_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QLabel *refreshHeader_ = nullptr;
    AchievementsPanel *achievements_ = nullptr;
    QWidget *organizationRow_ = nullptr;
    QVBoxLayout *organizationRowHolder_ = nullptr;
    CaseStatisticsPanel *statistics_ = nullptr;
    QWidget *newsCard_ = nullptr;
    bool refreshing_ = false;
    int pulled_ = 0;
};
