/*
 * Shows one organization from the address book: a card with its name, ID, member count, person in
 * charge and description, the administrator tiles, and a scrolling list of member rows. The card
 * is drawn by showCompany from CompanyInfoModel, both at construction and on each changed signal.
 * The members are a copy of the address-book entry, replaced by followAddressBook whenever the
 * book's list is replaced. The tiles and rows open side windows. Closing a tile's window reloads
 * both the model and the address book. A member window refreshes only the address book, and only
 * when a membership ended or a role changed.
 */
#include "ui/pages/organization/company_info_page.h"

#include "net/service/address_service.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/organization/apply_manager_page.h"
#include "ui/pages/organization/company_info_edit_page.h"
#include "ui/pages/organization/company_info_look.h"
#include "ui/pages/organization/company_info_tile.h"
#include "ui/pages/organization/company_member_row.h"
#include "ui/pages/organization/member_info_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/organization/company_info_model.h"
#include "view_model/session/user_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

namespace {

// Side of the organization icon in the card, used both for the rendered pixmap and for the label's
// fixed size.
constexpr int iconSide = 40;

// "label：value" with the label grey and the value red, both 13.
QString labelled(const QString &label, const QString &value) {
    // Both parts are HTML-escaped, so record text such as "A&B" shows as written and not as
    // markup. The grey is written with its alpha (HexArgb); the brand colour is written as plain
    // #rrggbb.
    return QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">%4</span>")
        .arg(Theme::secondaryText().name(QColor::HexArgb), label.toHtmlEscaped(), Theme::brand().name(),
             value.toHtmlEscaped());
}

// Rich text lets the spans from labelled() render. Mouse selection lets the ID or description be
// selected and copied.
QLabel *richText(const QString &name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setFont(Theme::font(13));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// The model is built from dependencies_ after the move. This works because dependencies_ is
// declared before model_ and so is initialised first. `addresses` must not be null. members_ is a
// copy, so followAddressBook can replace it. companyId_ is kept to find this entry again in a
// reloaded list.
CompanyInfoPage::CompanyInfoPage(Dependencies dependencies, const AddressListItem &entry, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)), companyId_(entry.company.id), members_(entry.empList),
      model_(std::make_shared<CompanyInfoModel>(*dependencies_.addresses, entry.company, dependencies_.userModel)) {
    setObjectName(QStringLiteral("companyInfoPage"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *top = new QHBoxLayout();
    top->setSpacing(15);
    top->addWidget(buildCard(), 1);
    top->addWidget(buildTiles(), 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(buildMemberList(), 1);

    // The signals are connected, and the entry's own data is drawn, before initData starts
    // loading. The load's changed signal then redraws over what is already shown.
    connect(model_.get(), &BaseModel::changed, this, &CompanyInfoPage::showCompany);
    connect(dependencies_.addressBook.get(), &ListChangeModel::listReplaced, this, &CompanyInfoPage::followAddressBook);
    showCompany();
    showMembers();
    model_->initData();
}

// model() hands the shared model out, so it can outlive the page; dispose runs as the page goes.
CompanyInfoPage::~CompanyInfoPage() { model_->dispose(); }

QWidget *CompanyInfoPage::buildCard() {
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("companyCard"));
    Theme::fillBackground(card, Theme::backdrop(), QStringLiteral("border-radius: 8px;"));
    auto *icon = new QLabel(card);
    icon->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_organization.svg"), QSize(iconSide, iconSide),
                                      QColor(), devicePixelRatioF()));
    icon->setFixedSize(iconSide, iconSide);
    name_ = new QLabel(card);
    name_->setObjectName(QStringLiteral("companyName"));
    Theme::styleText(name_, 15, Qt::black);
    name_->setWordWrap(true);
    facts_ = richText(QStringLiteral("companyFacts"), card);
    description_ = richText(QStringLiteral("companyDescription"), card);
    auto *texts = new QVBoxLayout();
    texts->setSpacing(6);
    texts->addWidget(name_);
    texts->addWidget(facts_);
    texts->addWidget(description_);
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return card;
}

QWidget *CompanyInfoPage::buildTiles() {
    tiles_ = new QWidget(this);
    tiles_->setObjectName(QStringLiteral("managerTiles"));
    applicationsTile_ =
        new CompanyInfoTile(QStringLiteral("assets/images/icon_new_member.svg"), QStringLiteral("新的成员"), tiles_);
    applicationsTile_->setObjectName(QStringLiteral("applicationsTile"));
    settingsTile_ = new CompanyInfoTile(QStringLiteral("assets/images/icon_mine_item_settings.svg"),
                                        QStringLiteral("机构设置"), tiles_);
    settingsTile_->setObjectName(QStringLiteral("settingsTile"));
    connect(applicationsTile_, &ClickableWidget::clicked, this, &CompanyInfoPage::openApplications);
    connect(settingsTile_, &ClickableWidget::clicked, this, &CompanyInfoPage::openSettings);
    auto *layout = new QHBoxLayout(tiles_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(applicationsTile_);
    layout->addWidget(settingsTile_);
    return tiles_;
}

QWidget *CompanyInfoPage::buildMemberList() {
    auto *content = new QWidget();
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(15, 0, 15, 0);
    rows_->setSpacing(0);
    // The stretch keeps the rows at the top. showMembers inserts rows from position 0, so the
    // stretch always stays last.
    rows_->addStretch(1);
    QScrollArea *scroll = CompanyInfoLook::scrolling(content, this);
    scroll->setObjectName(QStringLiteral("companyMembers"));
    return scroll;
}

QString CompanyInfoPage::companyName() const { return name_->text(); }

bool CompanyInfoPage::showsManagerTiles() const { return !tiles_->isHidden(); }

QList<CompanyMemberRow *> CompanyInfoPage::memberRows() const {
    QList<CompanyMemberRow *> rows;
    for (int i = 0; i < rows_->count(); ++i) {
        // The stretch item has no widget; qobject_cast of null gives null, so only rows are
        // collected.
        if (auto *row = qobject_cast<CompanyMemberRow *>(rows_->itemAt(i)->widget())) {
            rows.append(row);
        }
    }
    return rows;
}

// The last record loaded stays drawn when a reload fails.
void CompanyInfoPage::showCompany() {
    const Company &company = model_->company();
    name_->setText(company.companyName.value_or(QString()));
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    facts_->setText(labelled(QStringLiteral("机构ID："), company.id) + gap +
                    labelled(QStringLiteral("成员人数："), QString::number(company.totalPeople)) + gap +
                    labelled(QStringLiteral("负责人："), company.corporateName.value_or(QString())));
    description_->setText(labelled(QStringLiteral("机构简介："), company.companyDescription.value_or(QString())));
    const qint64 pending = model_->applyNum();
    // No badge unless something is pending. For example, 0 pending gives an empty text, which
    // hides the badge.
    applicationsTile_->setBadge(pending > 0 ? CountedFilterToolbar::countText(pending) : QString());
}

// The address book reloaded: this organization's members as it now lists them.
void CompanyInfoPage::followAddressBook() {
    // If this organization is no longer listed, the current members and rows stay as they are.
    for (const AddressListItem &item : dependencies_.addressBook->list) {
        if (item.company.id == companyId_) {
            members_ = item.empList;
            showMembers();
            return;
        }
    }
}

void CompanyInfoPage::showMembers() {
    // Whether the tiles show is decided again from the current member list each time it changes.
    tiles_->setVisible(model_->isManager(members_));
    for (CompanyMemberRow *row : memberRows()) {
        rows_->removeWidget(row);
        // Hidden at once so the old row is not drawn until its deferred deletion.
        row->hide();
        row->deleteLater();  // it may be the sender of the click being handled
    }
    int position = 0;
    for (int index = 0; index < members_.size(); ++index) {
        auto *row = new CompanyMemberRow(members_.at(index));
        // Only the index is captured. The rows are rebuilt whenever members_ changes, and
        // openMember checks the range again at click time.
        connect(row, &ClickableWidget::clicked, this, [this, index] { openMember(index); });
        rows_->insertWidget(position++, row);
    }
}

QString CompanyInfoPage::signedInUserId() const {
    // With no user model, or nobody signed in, the id is empty.
    const std::optional<UserInfo> user = dependencies_.userModel ? dependencies_.userModel->user() : std::nullopt;
    return user ? user->id : QString();
}

// The model reload refreshes the card and the pending count. The address-book refresh is for the
// member list, which this page follows through listReplaced.
void CompanyInfoPage::reloadAfterWindow() {
    model_->initData();
    dependencies_.addressBook->refresh();
}

OverlayDialog *CompanyInfoPage::openApplications() {
    // The close callback can run after this page is gone; the QPointer turns the reload into a
    // no-op then.
    QPointer<CompanyInfoPage> self(this);
    OverlayDialog *window = ApplyManagerPage::show(this, *dependencies_.addresses, companyId_, [self] {
        if (self) {
            self->reloadAfterWindow();
        }
    });
    // `window` is used without a null check. The notices are attached only when the side window
    // holds an ApplyManagerPage and notices were provided.
    auto *applications = window->findChild<ApplyManagerPage *>();
    if (applications && dependencies_.notices) {
        applications->followNotices(*dependencies_.notices);
    }
    return window;
}

OverlayDialog *CompanyInfoPage::openSettings() {
    QPointer<CompanyInfoPage> self(this);
    return CompanyInfoEditPage::show(this, *dependencies_.addresses, model_->company(), [self] {
        if (self) {
            self->reloadAfterWindow();
        }
    });
}

// A member who left or was removed, and a role that changed, show in the address book's next load.
OverlayDialog *CompanyInfoPage::openMember(int index) {
    if (index < 0 || index >= members_.size()) {
        return nullptr;
    }
    // The book is captured by shared_ptr, so both callbacks can refresh it even after this page is
    // destroyed. The roleChanged connection lives only as long as both the member page and the
    // book.
    const std::shared_ptr<AddressListModel> book = dependencies_.addressBook;
    OverlayDialog *window = MemberInfoPage::show(this, *dependencies_.addresses, members_.at(index), signedInUserId(),
                                                 QStringLiteral("成员详情"), [book](bool membershipEnded) {
                                                     if (membershipEnded) {
                                                         book->refresh();
                                                     }
                                                 });
    if (auto *member = window->findChild<MemberInfoPage *>()) {
        connect(member, &MemberInfoPage::roleChanged, book.get(), [book] { book->refresh(); });
    }
    return window;
}
