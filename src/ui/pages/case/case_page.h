#pragma once

#include "model/entity/case/case_status.h"
#include "view_model/case/case_services.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class CaseReviewListPage;
class RepaymentListPage;
class CommonSearchView;
class CompanySelectModel;
class ExternalMediateListPage;
class QStackedWidget;
class QTabBar;
class TabModel;

// What the case area shows: the case groups or the repayments.
enum class CaseHandleType { externalMediate, repayment };

// The case area: "调解" / "还款" with the organization chip; for "调解" the five tabs (the four case
// groups and the submitted updates, with a search box on that last tab). Without an organization
// the whole area is the empty view "未查询到机构信息".
class CasePage : public QWidget {
    Q_OBJECT
public:
    static const QStringList tabTitles;

    CasePage(std::shared_ptr<CompanySelectModel> companies, TabModel *tabModel, CaseServices services,
             QWidget *parent = nullptr);

    ~CasePage() override;

    CaseHandleType handleType() const { return handle_; }
    void setHandleType(CaseHandleType handle);
    QTabBar *tabs() const { return tabs_; }
    int currentTab() const;
    void setCurrentTab(int index);
    // The list of a case group.
    ExternalMediateListPage *listPage(CaseStatus status) const;
    // The submitted updates of the last tab.
    CaseReviewListPage *reviewListPage() const { return reviewList_; }
    RepaymentListPage *repaymentListPage() const { return repaymentList_; }
    CommonSearchView *searchView() const { return search_; }
    QString searchText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createTitleBar();
    QWidget *createHandle(CaseHandleType handle, const QString &label);
    QWidget *createBody();
    void showOrganizationState();
    void onTabChanged(int index);
    bool takeInitialGroup();
    void reloadShownList();
    void goToNextTab(CaseStatus from);
    void onSearchSubmitted();

    std::shared_ptr<CompanySelectModel> companies_;
    QPointer<TabModel> tabModel_;
    int tabListener_ = 0;
    CaseServices services_;
    CaseHandleType handle_ = CaseHandleType::externalMediate;
    QStackedWidget *whole_;
    QWidget *secondRow_ = nullptr;
    QTabBar *tabs_ = nullptr;
    CommonSearchView *search_ = nullptr;
    QStackedWidget *body_ = nullptr;
    QStackedWidget *tabViews_ = nullptr;
    QList<ExternalMediateListPage *> lists_;
    CaseReviewListPage *reviewList_ = nullptr;
    RepaymentListPage *repaymentList_ = nullptr;
    QList<QWidget *> handles_;
};
