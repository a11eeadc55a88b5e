/*
 * Builds the address book's left column from two white cards: three fixed rows from a static
 * table, and a refreshable list of the model's organizations drawn by the organization delegate.
 * Both cards emit entryTapped in one index space. Fixed rows use their position, and organizations
 * are offset by AddressBookSelection::firstOrganization. showSelected maps such an index back to a
 * fixed row or a delegate row. The list's reload closure holds only weak and guarded pointers, so
 * it never keeps the model, the controller or the menu alive.
 */
#include "ui/pages/address_book/address_book_menu.h"

#include "ui/components/list_cell_title.h"
#include "ui/components/refresh_list_view.h"
#include "ui/pages/address_book/address_book_organization_delegate.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "ui/view_state/whole_list_scaffold.h"
#include "view_model/address_book/address_book_selection.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/base/list_row_model.h"

#include <QListView>
#include <QVBoxLayout>

namespace {

struct FixedEntry {
    QString title;
    QString icon;
};

// The table order is the index order, and its size must equal that of fixed_: both are indexed by
// the same loop, and std::array::at throws if they differ.
const std::array<FixedEntry, 3> &fixedEntries() {
    static const std::array<FixedEntry, 3> entries = {
        FixedEntry{QStringLiteral("加入机构"), QStringLiteral("assets/images/icon_join_company.svg")},
        FixedEntry{QStringLiteral("创建调解机构"), QStringLiteral("assets/images/icon_create_company.svg")},
        FixedEntry{QStringLiteral("申请历史"), QStringLiteral("assets/images/icon_history.svg")},
    };
    return entries;
}

QWidget *card(QWidget *parent, const QString &name) {
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    return card;
}

// Only the display and accessibility roles answer, with the company name, or an empty string when
// it has none. Every other role gets an invalid QVariant.
QVariant organizationRole(const AddressListItem &item, int role) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return item.company.companyName.value_or(QString());
    }
    return QVariant();
}

}  // namespace

AddressBookMenu::AddressBookMenu(std::shared_ptr<AddressListModel> model, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addressBookMenu"));
    setFixedWidth(width);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addWidget(buildFixedCard());
    layout->addWidget(buildOrganizationCard(model), 1);
}

QWidget *AddressBookMenu::buildFixedCard() {
    QWidget *box = card(this, QStringLiteral("addressBookFixedCard"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    // The loop bound comes from fixed_, so fixed_ and the table are filled in step, and entry i of
    // the table becomes row i.
    for (int index = 0; index < int(fixed_.size()); ++index) {
        ListCellTitle::Settings settings;
        settings.title = fixedEntries().at(size_t(index)).title;
        settings.leading =
            AppImages::pixmap(fixedEntries().at(size_t(index)).icon, QSize(24, 24), QColor(), devicePixelRatioF());
        settings.height = AddressBookOrganizationDelegate::rowHeight;
        // Capturing index by value gives each row its own fixed index for entryTapped.
        settings.onTap = [this, index] { Q_EMIT entryTapped(index); };
        fixed_.at(size_t(index)) = new ListCellTitle(settings, box);
        layout->addWidget(fixed_.at(size_t(index)));
    }
    return box;
}

QWidget *AddressBookMenu::buildOrganizationCard(const std::shared_ptr<AddressListModel> &model) {
    QWidget *box = card(this, QStringLiteral("addressBookOrganizationCard"));
    organizations_ = new RefreshListView(box);
    organizations_->setObjectName(QStringLiteral("addressBookOrganizations"));
    // rows_ adapts the shared list model to a Qt item model, with organizationRole supplying its
    // data. Its parent is the list view, so it is deleted with the view.
    rows_ = new ListRowModel<AddressListItem>(model, organizationRole, organizations_);
    delegate_ = new AddressBookOrganizationDelegate(organizations_);
    organizations_->setModel(rows_);
    organizations_->setItemDelegate(delegate_);
    QListView *list = organizations_->listView();
    list->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; border: none; }"));
    list->setCursor(Qt::PointingHandCursor);
    // A click and an activation both report the row shifted past the fixed entries: row r is
    // emitted as firstOrganization + r.
    const auto tap = [this](const QModelIndex &index) {
        Q_EMIT entryTapped(AddressBookSelection::firstOrganization + index.row());
    };
    connect(list, &QListView::clicked, this, tap);
    connect(list, &QListView::activated, this, tap);

    // The controller is parented to the list view so it dies with it, and it is put into its
    // no-data state before being bound.
    auto *controller = new RefreshController();
    controller->setParent(organizations_);
    controller->loadNoData();
    // The weak_ptr keeps the refresh closure from extending the model's lifetime. The two
    // QPointers become null when the controller or the menu is destroyed.
    const std::weak_ptr<AddressListModel> weak = model;
    const QPointer<RefreshController> guardedController(controller);
    const QPointer<QWidget> guardedMenu(this);
    organizations_->bind(
        controller, [weak, guardedController, guardedMenu] { pullWholeList(weak, guardedController, guardedMenu); },
        {});

    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(organizations_);
    return box;
}

void AddressBookMenu::showSelected(std::optional<int> index) {
    for (int fixed = 0; fixed < int(fixed_.size()); ++fixed) {
        // An empty optional compares unequal to every int, so nullopt clears all three fixed rows.
        fixed_.at(size_t(fixed))->setSelected(index == fixed);
    }
    // nullopt and any fixed index give -1, which the delegate treats as no chosen organization.
    // For example, firstOrganization + 2 gives row 2.
    const int row = index && *index >= AddressBookSelection::firstOrganization
                        ? *index - AddressBookSelection::firstOrganization
                        : -1;
    delegate_->setSelectedRow(row);
    // The delegate reads the chosen row only while painting, so without this repaint the old
    // highlight would stay on screen.
    organizations_->listView()->viewport()->update();
}
