/*
 * Searches the members of the user's organizations and groups them by organization. search()
 * passes the trimmed field text to AddressListSearchModel. When the model replaces its list,
 * showResults() rebuilds the sections in the scroll area, each one a name label with an
 * AddressListMemberGrid. ViewModelHost shows the model's empty or retry states around them.
 * Opening a member shows MemberInfoPage; an ended membership or a role change there runs the same
 * search again.
 */
#include "ui/pages/address_book/address_list_search_page.h"

#include "ui/components/common_search_view.h"
#include "ui/components/my_app_bar.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/address_book/address_list_member_grid.h"
#include "ui/pages/address_book/address_list_member_tile.h"
#include "ui/pages/organization/member_info_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/address_book/address_list_search_model.h"
#include "view_model/session/user_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

// The submit callback ignores the text it is handed and calls search(), which reads the field
// itself. Submit, F5, retry and the member callbacks therefore all search with the same trimmed
// text.
AddressListSearchPage::AddressListSearchPage(AddressService &service, std::shared_ptr<UserModel> userModel,
                                             QWidget *parent)
    : QWidget(parent), service_(service), userModel_(std::move(userModel)),
      model_(std::make_shared<AddressListSearchModel>(service)),
      searchView_(new CommonSearchView(
          QStringLiteral("查询"), [this](const QString &) { search(); }, this)) {
    setObjectName(QStringLiteral("addressListSearchPage"));
    Theme::fillBackground(this, Theme::areaBackground());
    model_->setEmpty();  // nothing searched yet: the no-result view

    ViewModelHost::Settings host;
    host.onRetry = [this] { search(); };
    host.emptyMessage = QStringLiteral("无查询结果");
    host.emptyImage = QStringLiteral("assets/images/未搜索到相关内容.svg");
    auto *results = new ViewModelHost(model_, buildResults(), host, this);
    // Sections are rebuilt only when the model replaces its whole list.
    connect(model_.get(), &ListChangeModel::listReplaced, this, &AddressListSearchPage::showResults);

    auto *searchBar = new QWidget(this);
    Theme::fillBackground(searchBar, Qt::white);
    auto *searchLayout = new QVBoxLayout(searchBar);
    searchLayout->setContentsMargins(16, 8, 16, 8);
    searchLayout->addWidget(searchView_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(
        QStringLiteral("查询"), [this] { Navigator::pop(this); }, this));
    layout->addWidget(searchBar);
    layout->addWidget(results, 1);
    auto *again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The shortcut fires wherever focus is inside this page, such as in the search field or on a
    // tile.
    again->setContext(Qt::WidgetWithChildrenShortcut);
    connect(again, &QShortcut::activated, this, &AddressListSearchPage::search);
    searchView_->field()->setFocus();
}

void AddressListSearchPage::search() { model_->refresh(true, searchView_->field()->text().trimmed()); }

QWidget *AddressListSearchPage::buildResults() {
    auto *scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("memberResults"));
    // The content stays as wide as the viewport. With horizontal scrolling off, extra width
    // becomes more grid columns.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("memberResultsContent"));
    Theme::fillBackground(content, Theme::areaBackground());
    sections_ = new QVBoxLayout(content);
    sections_->setContentsMargins(5, 15, 5, 15);
    sections_->setSpacing(10);
    // The trailing stretch keeps the sections packed at the top. showResults keeps it as the last
    // item.
    sections_->addStretch();
    scroll->setWidget(content);
    return scroll;
}

void AddressListSearchPage::showResults() {
    while (sections_->count() > 1) {  // the stretch at the end stays
        QLayoutItem *item = sections_->takeAt(0);
        // Deleting a section also deletes its label, its grid, and the grid's tiles and row model,
        // since all are owned below it.
        delete item->widget();
        delete item;
    }
    int position = 0;
    for (const AddressListItem &item : model_->list) {
        // A rising insert position keeps the model's order ahead of the stretch: three
        // organizations fill 0, 1 and 2, and the stretch moves to 3. An organization with no name
        // gets an empty label.
        sections_->insertWidget(position++, buildSection(item.company.companyName.value_or(QString()), item.empList));
    }
}

QList<AddressListMemberGrid *> AddressListSearchPage::grids() const { return findChildren<AddressListMemberGrid *>(); }

QWidget *AddressListSearchPage::buildSection(const QString &organization, const QList<Emp> &members) {
    auto *section = new QWidget();
    auto *name = new QLabel(organization, section);
    name->setObjectName(QStringLiteral("memberOrganization"));
    Theme::styleText(name, 13, Theme::secondaryText());
    name->setContentsMargins(AddressListMemberGrid::gap / 2, 0, 0, 0);  // in line with the tiles
    auto *grid = new AddressListMemberGrid(section);
    // One row and one column per member. The model is parented to the grid and is deleted with it.
    auto *rows = new QStandardItemModel(int(members.size()), 1, grid);
    grid->setModel(rows);
    for (int row = 0; row < members.size(); ++row) {
        // Gives each cell an accessible name, because the tile widget is not part of the item's
        // data.
        rows->setData(rows->index(row, 0), members.at(row).employeeName, Qt::AccessibleTextRole);
        auto *tile = new AddressListMemberTile(members.at(row));
        connect(tile, &ClickableWidget::clicked, this, [this, member = members.at(row)] { openMember(member); });
        grid->setIndexWidget(rows->index(row, 0), tile);
    }
    // The lambda holds its own copy of the list, so the reported row is looked up among the
    // members this section was built with.
    connect(grid, &CardGridView::cardOpened, this, [this, members](int row) { openMember(members.at(row)); });
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(8);
    layout->addWidget(name);
    layout->addWidget(grid);
    return section;
}

void AddressListSearchPage::openMember(const Emp &member) {
    // Without a user model or a signed-in user, an empty id is passed.
    const std::optional<UserInfo> user = userModel_ ? userModel_->user() : std::nullopt;
    QPointer<AddressListSearchPage> self(this);
    OverlayDialog *window =
        MemberInfoPage::show(this, service_, member, user ? user->id : QString(), QStringLiteral("成员主页"),
                             [self](bool membershipEnded) {
                                 // The side window can outlive the page, and the QPointer makes
                                 // this do nothing once the page is gone. Only an ended membership
                                 // triggers a new search.
                                 if (self && membershipEnded) {
                                     self->search();
                                 }
                             });
    // The results show roles too: a grant or revoke is searched again, or reopening the member would
    // offer the old role's buttons.
    if (auto *page = window->findChild<MemberInfoPage *>()) {
        connect(page, &MemberInfoPage::roleChanged, this, &AddressListSearchPage::search);
    }
}
