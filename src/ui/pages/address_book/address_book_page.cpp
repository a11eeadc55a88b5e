/*
 * Builds the address book area: a header with the member search button, over a stacked widget that
 * shows either a busy view or the two columns (the menu and a stack of panels). The list model
 * drives it. Its changed signal chooses between the busy view and the columns. Its listReplaced
 * signal lets the selection follow the chosen organization by id. Menu taps go through tapEntry,
 * which may ask for confirmation before calling switchTo. showSelection keys the shown panel by
 * organization id or by entry index, so only a real change rebuilds it. The join panel is built
 * once and kept; every other panel is deleted when it is replaced.
 */
#include "ui/pages/address_book/address_book_page.h"

#include "ui/components/refresh_list_view.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/app_router.h"
#include "ui/components/coming_soon_panel.h"
#include "ui/pages/address_book/address_book_editable_panel.h"
#include "ui/pages/address_book/address_book_menu.h"
#include "ui/pages/organization/company_info_page.h"
#include "ui/pages/organization/join_company_page.h"
#include "ui/pages/organization/join_company_review_list_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_state_busy_view.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/organization/company_apply_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

AddressBookPage::AddressBookPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)) {
    setObjectName(QStringLiteral("addressBookPage"));
    Theme::fillBackground(this, Theme::areaBackground());
    whole_ = new QStackedWidget(this);
    // The busy view must be index 0 and the columns index 1, because showState picks between them
    // by these numbers.
    whole_->addWidget(new ViewStateBusyView(whole_));
    whole_->addWidget(buildColumns());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(whole_, 1);

    AddressListModel *model = dependencies_.model.get();
    connect(model, &BaseModel::changed, this, &AddressBookPage::showState);
    connect(model, &ListChangeModel::listReplaced, this, &AddressBookPage::followList);
    if (dependencies_.tabModel) {
        // The listener id is kept so the destructor can remove it; otherwise the tab model would
        // keep a callback into a destroyed page.
        tabListener_ = dependencies_.tabModel->addPageChangedListener([this](int index) {
            if (index == rootTabIndex(RootTab::addressList)) {
                reload();
            }
        });
    }
    if (dependencies_.notices) {
        connect(dependencies_.notices, &AddressBookNotices::membershipDecided, this,
                &AddressBookPage::onMembershipChanged);
        connect(dependencies_.notices, &AddressBookNotices::membershipEnded, this,
                &AddressBookPage::onMembershipChanged);
        connect(dependencies_.notices, &AddressBookNotices::applicationFiled, this, [this] {
            // While the page is hidden, a filed application does not reload the list; selecting
            // the area later reloads it through the tab listener.
            if (isVisible()) {
                reload();
            }
        });
    }
    // showState runs before initData so the first frame already matches the model's busy state.
    showState();
    model->initData();
}

AddressBookPage::~AddressBookPage() {
    if (dependencies_.tabModel) {
        dependencies_.tabModel->removePageChangedListener(tabListener_);
    }
    dependencies_.model->dispose();
}

QWidget *AddressBookPage::buildHeader() {
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("addressBookHeader"));
    bar->setFixedHeight(70);
    Theme::fillBackground(bar, Qt::white);
    auto *title = new QLabel(QStringLiteral("通讯录"), bar);
    Theme::styleText(title, 17, Qt::black, true);
    auto *search = new QPushButton(QStringLiteral("查询成员"), bar);
    search->setObjectName(QStringLiteral("memberSearchEntry"));
    search->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_search.svg"), QSize(18, 18),
                                            Theme::secondaryText(), devicePixelRatioF())));
    search->setCursor(Qt::PointingHandCursor);
    search->setStyleSheet(Theme::outlinedButtonStyle(Theme::secondaryText(), Theme::outline(), 16,
                                                     QStringLiteral("font-size: 13px; padding: 6px 14px;")));
    connect(search, &QPushButton::clicked, this,
            [this] { Navigator::pushNamed(this, QStringLiteral("addressListSelect")); });
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(search);
    return bar;
}

QWidget *AddressBookPage::buildColumns() {
    auto *columns = new QWidget(whole_);
    menu_ = new AddressBookMenu(dependencies_.model, columns);
    connect(menu_, &AddressBookMenu::entryTapped, this, &AddressBookPage::tapEntry);
    panels_ = new QStackedWidget(columns);
    joinPanel_ = new JoinCompanyPage(*dependencies_.addresses, *dependencies_.open, panels_);
    panels_->addWidget(joinPanel_);
    auto *layout = new QHBoxLayout(columns);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(15);
    layout->addWidget(menu_);
    layout->addWidget(panels_, 1);
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), columns);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    // F5 goes through the list's own pull-to-refresh, so it takes the same controller path as a
    // pull. With the WidgetWithChildrenShortcut context, it fires only while focus is inside the
    // columns.
    connect(refresh, &QShortcut::activated, this, [this] { menu_->organizations()->pullToRefresh(); });
    return columns;
}

// The busy view only while the first load runs; afterwards the columns, with whatever list there is.
void AddressBookPage::showState() { whole_->setCurrentIndex(dependencies_.model->isBusy() ? 0 : 1); }

void AddressBookPage::reload() { dependencies_.model->refresh(); }

QStringList AddressBookPage::organizationIds() const {
    QStringList ids;
    // The ids follow list order, so position i in the list matches menu index firstOrganization +
    // i.
    for (const AddressListItem &item : dependencies_.model->list) {
        ids.append(item.company.id);
    }
    return ids;
}

void AddressBookPage::followList() {
    selection_.follow(organizationIds());
    showSelection();
}

void AddressBookPage::tapEntry(int index) {
    // Tapping the entry that is already chosen does nothing, so an open form is neither rebuilt
    // nor questioned.
    if (selection_.index() == index) {
        return;
    }
    if (!createFormIsEditing()) {
        switchTo(index);
        return;
    }
    CenterAlert::Options options;
    options.title = QStringLiteral("提示");
    options.content = QStringLiteral("当前页面存在未提交的数据，是否要切换页面。");
    options.confirmText = QStringLiteral("是");
    options.cancel = QStringLiteral("否");
    // The alert's callback may run after this page is gone, so it goes through a QPointer and
    // checks it first.
    QPointer<AddressBookPage> self(this);
    options.confirmCallback = [self, index] {
        if (self) {
            self->switchTo(index);
        }
    };
    CenterAlert::show(this, options);
}

void AddressBookPage::switchTo(int index) {
    // Only an index that select accepts changes the view. The pending request is dropped so that a
    // later create panel starts empty.
    if (selection_.select(index, organizationIds())) {
        pendingEdit_.clear();
        showSelection();
    }
}

void AddressBookPage::showCreateCompany(const QVariant &request) {
    pendingEdit_ = request;
    // The typed-data check is skipped and a rebuild is forced, so the request replaces any create
    // form that is already open.
    selection_.select(AddressBookSelection::createCompany, organizationIds());
    showSelection(true);
}

bool AddressBookPage::createFormIsEditing() const {
    // The panel is held as a plain QWidget; only a create panel that implements
    // AddressBookEditablePanel and reports typed data counts as editing.
    const auto *editable = dynamic_cast<const AddressBookEditablePanel *>(panel_.data());
    return selection_.index() == AddressBookSelection::createCompany && editable && editable->isEditing();
}

// A panel is built anew when another entry is chosen; an organization that only moved in the list
// keeps its panel.
void AddressBookPage::showSelection(bool rebuild) {
    const std::optional<int> index = selection_.index();
    menu_->showSelected(index);
    if (!index) {
        return;
    }
    // An organization with id "42" gets the key "organization:42" whether it sits at row 5 or row
    // 3, so it keeps its panel. Fixed entries are keyed by their index.
    const QString key = selection_.organizationId() ? QStringLiteral("organization:") + *selection_.organizationId()
                                                    : QString::number(*index);
    if (key == shownKey_ && !rebuild) {
        return;
    }
    shownKey_ = key;
    // The join panel is never deleted. Other panels are deleted through deleteLater, which waits
    // for the event loop rather than deleting at once.
    if (panel_ && panel_ != joinPanel_) {
        panel_->deleteLater();
    }
    panel_ = buildPanel(*index);
    // The join panel was already added to panels_ in buildColumns, so it is not added a second
    // time.
    if (panel_ != joinPanel_) {
        panels_->addWidget(panel_);
    }
    panels_->setCurrentWidget(panel_);
}

QWidget *AddressBookPage::buildPanel(int index) {
    switch (index) {
    case AddressBookSelection::joinCompany:
        return joinPanel_;
    case AddressBookSelection::createCompany:
        return dependencies_.createPanel ? dependencies_.createPanel(pendingEdit_)
                                         : new ComingSoonPanel(QStringLiteral("创建调解机构"));
    case AddressBookSelection::applyHistory:
        return new JoinCompanyReviewListPage(*dependencies_.addresses);
    default:
        break;
    }
    // Organization panels are built for the list entry at index − firstOrganization, using
    // whatever index the selection handed to showSelection.
    const AddressListItem &item = dependencies_.model->list.at(index - AddressBookSelection::firstOrganization);
    return new CompanyInfoPage(CompanyInfoPage::Dependencies{dependencies_.model, dependencies_.addresses,
                                                             dependencies_.userModel, dependencies_.notices},
                               item);
}

// An application of the user's was decided, or a membership ended: the organizations, and the history
// while it is shown.
void AddressBookPage::onMembershipChanged() {
    // A hidden page skips the reload; the tab listener reloads it when the area is selected again.
    if (!isVisible()) {
        return;
    }
    reload();
    // When the application history is the open panel, it is refreshed along with the
    // organizations.
    if (auto *history = qobject_cast<JoinCompanyReviewListPage *>(panel_.data())) {
        history->model()->refresh();
    }
}
