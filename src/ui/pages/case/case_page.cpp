/*
 * Builds the case area as two stacked levels: whole_ switches between the real content and an
 * empty view when no organization is selected, and body_ switches between the tabbed case lists
 * and the repayment list. The handle labels set handle_, which picks the body page and hides the
 * tab row for repayments. A tab change picks the matching tabViews_ page, clears the search text
 * and reloads that list. The tab model's page-changed listener and showEvent both go through
 * takeInitialGroup, so a group asked for elsewhere is brought up; otherwise coming back to the
 * area reloads whatever is shown. The listener is added in the constructor and removed in the
 * destructor.
 */
#include "ui/pages/case/case_page.h"

#include "ui/components/clickable_widget.h"
#include "ui/components/common_search_view.h"
#include "ui/components/organization_chip.h"
#include "ui/pages/case/case_review_list_page.h"
#include "ui/pages/case/repayment_list_page.h"
#include "ui/pages/case/external_mediate_list_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The tab after the four groups. The review list is added to tabViews_ right after the four group
// lists, so it also sits at this index there, and the fifth entry of tabTitles is its title.
constexpr int reviewTab = 4;
// The order here is the order of the tabs, of lists_ and of the group pages in tabViews_. listPage
// and takeInitialGroup turn a status into a tab by its position in this array.
constexpr std::array<CaseStatus, 4> groups{CaseStatus::pending, CaseStatus::doing, CaseStatus::completed,
                                           CaseStatus::reclaimed};

// "调解" or "还款": black with a red marker under it when current, grey otherwise.
class HandleLabel : public ClickableWidget {
public:
    // The fixed size keeps the text centre and the marker under it in the same place on both
    // labels.
    HandleLabel(const QString &text, QWidget *parent) : ClickableWidget(parent), text_(text) {
        setFixedSize(56, 56);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text);
    }
    void setCurrent(bool current) {
        current_ = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(Theme::font(17, current_));
        painter.setPen(current_ ? Qt::black : Theme::mutedText());
        painter.drawText(rect(), Qt::AlignCenter, text_);
        if (current_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::brand());
            // The marker is 20×3, centred and 10px above the bottom. On the 56×56 label it starts
            // at x = 28 - 10 = 18 and y = 46.
            painter.drawRoundedRect(QRectF(width() / 2.0 - 10, height() - 10, 20, 3), 1.5, 1.5);
        }
        if (hasVisibleFocus()) {
            painter.setPen(QPen(palette().highlight().color(), 1));
            painter.setBrush(Qt::NoBrush);
            // The rectangle is shrunk by one pixel on the right and bottom so the 1px pen stays
            // inside the widget.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QString text_;
    bool current_ = false;
};

}  // namespace

// The order must match groups, followed by the review tab at reviewTab.
const QStringList CasePage::tabTitles{QStringLiteral("待接单"), QStringLiteral("调解中"), QStringLiteral("已完成"),
                                      QStringLiteral("已回收"), QStringLiteral("提交更新")};

// whole_ gets the content at index 0 and the empty organization view at index 1.
// showOrganizationState chooses between them by these indexes.
CasePage::CasePage(std::shared_ptr<CompanySelectModel> companies, TabModel *tabModel, CaseServices services,
                   QWidget *parent)
    : QWidget(parent), companies_(std::move(companies)), tabModel_(tabModel), services_(services),
      whole_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("casePage"));
    Theme::fillBackground(this, Theme::areaBackground());
    auto *content = new QWidget(whole_);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTitleBar());
    layout->addWidget(createBody(), 1);
    whole_->addWidget(content);
    // The empty view's action loads the organizations again. The changed signal connected below
    // then shows the content once one is selected.
    whole_->addWidget(ViewStateView::empty(QStringLiteral("未查询到机构信息"), QString(), whole_, [this] {
        companies_->loadData();
    }));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(whole_);

    connect(companies_.get(), &BaseModel::changed, this, &CasePage::showOrganizationState);
    if (tabModel_) {
        // Coming back to the area shows its lists afresh, as a rebuild of the area does.
        tabListener_ = tabModel_->addPageChangedListener([this](int index) {
            // The listener only acts for the cases tab. If takeInitialGroup has already moved to
            // an asked-for group, the switch has done its own reload, so reloadShownList is
            // skipped.
            if (index == rootTabIndex(RootTab::cases) && !takeInitialGroup()) {
                reloadShownList();
            }
        });
    }
    // Sets the first state from whatever organization is already selected.
    showOrganizationState();
}

CasePage::~CasePage() {
    // tabModel_ is a QPointer, so the listener is only removed while the tab model still exists.
    if (tabModel_) {
        tabModel_->removePageChangedListener(tabListener_);
    }
}

QWidget *CasePage::createTitleBar() {
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("caseTitleBar"));
    Theme::fillBackground(bar, Qt::white);
    auto *firstRow = new QHBoxLayout();
    firstRow->setContentsMargins(16, 0, 24, 0);
    firstRow->setSpacing(8);
    firstRow->addWidget(createHandle(CaseHandleType::externalMediate, QStringLiteral("调解")));
    firstRow->addWidget(createHandle(CaseHandleType::repayment, QStringLiteral("还款")));
    firstRow->addStretch();
    firstRow->addWidget(new OrganizationChip(companies_, bar));

    secondRow_ = new QWidget(bar);
    tabs_ = new QTabBar(secondRow_);
    tabs_->setObjectName(QStringLiteral("caseTabs"));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setFont(Theme::font(15));
    // Unselected tabs carry a transparent 2px bottom border. This gives them the same height as
    // the selected tab, whose border shows in the brand colour.
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 10px 16px; color: %1; border: none;"
                                        " border-bottom: 2px solid transparent; background: transparent; }"
                                        "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %3; }")
                             .arg(Theme::css(Theme::mutedText()), Theme::css(Theme::black()),
                                  Theme::css(Theme::brand())));
    for (const QString &title : tabTitles) {
        tabs_->addTab(title);
    }
    // The submitted text is ignored. The review list reads the field itself through searchText.
    search_ = new CommonSearchView(
        QStringLiteral("请输入债务方姓名"), [this](const QString &) { onSearchSubmitted(); }, secondRow_);
    search_->field()->setAlignment(Qt::AlignCenter);
    search_->setFixedWidth(280);
    // Hidden at first. onTabChanged shows it only on reviewTab.
    search_->hide();
    auto *second = new QHBoxLayout(secondRow_);
    second->setContentsMargins(8, 0, 24, 0);
    second->addWidget(tabs_);
    second->addStretch();
    second->addWidget(search_);
    // Connected only after the tabs are added. Adding the first tab makes it current and emits
    // currentChanged, but tabViews_ and the lists only exist once createBody runs.
    connect(tabs_, &QTabBar::currentChanged, this, &CasePage::onTabChanged);

    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(firstRow);
    column->addWidget(secondRow_);
    return bar;
}

// handles_ is filled in the order createTitleBar calls this: externalMediate, then repayment.
// setHandleType relies on that order when it compares each index with int(handle).
QWidget *CasePage::createHandle(CaseHandleType handle, const QString &label) {
    auto *button = new HandleLabel(label, this);
    button->setCurrent(handle == handle_);
    connect(button, &ClickableWidget::clicked, this, [this, handle] { setHandleType(handle); });
    handles_.append(button);
    return button;
}

// body_ holds tabViews_ at index 0 and the repayment list at index 1. tabViews_ holds the four
// group lists at 0 to 3 and the review list at reviewTab.
QWidget *CasePage::createBody() {
    body_ = new QStackedWidget(this);
    tabViews_ = new QStackedWidget(body_);
    for (CaseStatus group : groups) {
        // A group list calls this callback to move on; goToNextTab decides the target tab from the
        // list's own group.
        auto *list = new ExternalMediateListPage(group, [this, group] { goToNextTab(group); }, companies_, services_,
                                                 tabViews_);
        lists_.append(list);
        tabViews_->addWidget(list);
    }
    // The review list gets a reader for the shared search box and a way to clear it, because the
    // box lives in this page's tab row.
    reviewList_ = new CaseReviewListPage([this] { return searchText(); }, [this] { search_->field()->clear(); },
                                         companies_, services_.mediate, tabViews_);
    tabViews_->addWidget(reviewList_);
    body_->addWidget(tabViews_);
    // The repayments come with their own page and search box.
    repaymentList_ = new RepaymentListPage([this] { return searchText(); }, [this] { search_->field()->clear(); },
                                           companies_, services_.cases, body_);
    body_->addWidget(repaymentList_);
    return body_;
}

void CasePage::setHandleType(CaseHandleType handle) {
    // Nothing is skipped when the handle is unchanged: the labels, the row and the body are set
    // again and the shown list is reloaded.
    handle_ = handle;
    for (int i = 0; i < handles_.size(); ++i) {
        // The cast holds because createHandle puts only HandleLabel widgets in handles_.
        static_cast<HandleLabel *>(handles_[i])->setCurrent(i == int(handle));
    }
    // The tab row, with its search box, only belongs to "调解".
    secondRow_->setVisible(handle == CaseHandleType::externalMediate);
    body_->setCurrentIndex(handle == CaseHandleType::externalMediate ? 0 : 1);
    reloadShownList();
}

// Reloads only the page in view: the repayment list for "还款", otherwise the list of the current
// tab.
void CasePage::reloadShownList() {
    if (handle_ == CaseHandleType::repayment) {
        repaymentList_->reload();
    } else if (currentTab() < int(lists_.size())) {
        lists_[currentTab()]->reload();
    } else if (currentTab() == reviewTab) {
        reviewList_->reloadWithSearchText();
    }
}

int CasePage::currentTab() const { return tabs_->currentIndex(); }

void CasePage::setCurrentTab(int index) { tabs_->setCurrentIndex(index); }

ExternalMediateListPage *CasePage::listPage(CaseStatus status) const {
    // A status missing from groups gives position 4. That is past the end of lists_, so
    // QList::value answers nullptr.
    return lists_.value(int(std::find(groups.begin(), groups.end(), status) - groups.begin()));
}

QString CasePage::searchText() const { return search_->field()->text(); }

// A change of tab clears the search text and shows the group afresh.
void CasePage::onTabChanged(int index) {
    // The field is cleared before the reload, so the review list reads an empty search when it
    // reloads on reviewTab.
    search_->field()->clear();
    search_->setVisible(index == reviewTab);
    tabViews_->setCurrentIndex(index);
    // Indexes 0 to 3 are group lists. Index 4 is the review list, which also uses the search text.
    if (index < lists_.size()) {
        lists_[index]->reload();
    } else if (index == reviewTab) {
        reviewList_->reloadWithSearchText();
    }
}

// The search box shows only on the last tab, where it searches the submitted updates.
void CasePage::onSearchSubmitted() {
    if (currentTab() == reviewTab) {
        reviewList_->reloadWithSearchText();
    }
}

// The organization decides what the area shows; a people's mediation organization shows its cases.
void CasePage::showOrganizationState() {
    const std::optional<Company> &company = companies_->selectedCompany();
    // No selected company shows the empty view at index 1.
    whole_->setCurrentIndex(company ? 0 : 1);
    // Switching to "调解" here also reloads the shown list through setHandleType. If "调解" is already
    // shown, nothing is reloaded.
    if (company && company->companyType() == CompanyType::peopleMediation &&
        handle_ != CaseHandleType::externalMediate) {
        setHandleType(CaseHandleType::externalMediate);
    }
}

void CasePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The result is ignored. A show with no group asked for reloads nothing, unlike the
    // page-changed listener.
    takeInitialGroup();
}

// Answers whether a group was asked for (its list has then been reloaded).
bool CasePage::takeInitialGroup() {
    if (!tabModel_) {
        return false;
    }
    // A missing code, or a code that caseStatusOfCode does not turn into a status, means no group
    // was asked for.
    const std::optional<QString> code = tabModel_->getInitCaseStatus();
    const std::optional<CaseStatus> group = code ? caseStatusOfCode(*code) : std::nullopt;
    if (!group) {
        return false;
    }
    // The tab is the status's position in groups. For example, CaseStatus::completed gives tab 2.
    const int tab = int(std::find(groups.begin(), groups.end(), *group) - groups.begin());
    // Answering false here lets the page-changed listener reload the already shown list itself.
    if (handle_ == CaseHandleType::externalMediate && currentTab() == tab) {
        return false;  // already shown: nothing reloaded it yet
    }
    // QTabBar emits currentChanged only when the index actually changes. That runs onTabChanged,
    // which reloads the new tab's list.
    setCurrentTab(tab);
    // Coming from "还款", the handle switch shows the tab row and the group list and reloads it.
    if (handle_ != CaseHandleType::externalMediate) {
        setHandleType(CaseHandleType::externalMediate);
    }
    return true;
}

void CasePage::goToNextTab(CaseStatus from) {
    // Each move goes to the tab at the next status's position in groups: pending (0) moves to
    // doing (1), and doing (1) moves to completed (2). Completed and reclaimed cases stay on their
    // tab.
    if (from == CaseStatus::pending) {
        setCurrentTab(1);
    } else if (from == CaseStatus::doing) {
        setCurrentTab(2);
    }
}
