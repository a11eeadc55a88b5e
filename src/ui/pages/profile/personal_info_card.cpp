/*
 * Builds the mine page's personal card: a clickable header that runs the caller's edit callback,
 * an identity column with the avatar, name and account, and a grid of three clamped detail values.
 * The constructor creates every widget before it connects the user and company models, so
 * showUser, which writes every label, always finds them set. showUser runs once at construction
 * and again on every change of either model. Tapping the avatar opens a full-size preview when a
 * picture path is set.
 */
#include "ui/pages/profile/personal_info_card.h"

#include "model/entity/profile/receive_order_status.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/elided_label.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/line_clamped_label.h"
#include "ui/components/v_divider.h"
#include "ui/navigation/app_router.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/session/user_model.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int avatarSize = 64;
// Each detail value is limited to this many lines by its LineClampedLabel.
constexpr int detailLines = 2;

QLabel *text(const QString &content, int size, const QColor &color, bool bold = false) {
    auto *label = new QLabel(content);
    Theme::styleText(label, size, color, bold);
    return label;
}

// Value labels start empty and carry an object name so they can be found later; showUser fills
// them.
LineClampedLabel *detail(const QString &objectName) {
    auto *label = new LineClampedLabel(QString(), detailLines);
    label->setObjectName(objectName);
    Theme::styleText(label, 13, Theme::black());
    return label;
}

}  // namespace

// buildIdentity and buildDetails must run before showUser, because they create the labels it
// writes.
PersonalInfoCard::PersonalInfoCard(std::shared_ptr<UserModel> userModel, std::shared_ptr<CompanySelectModel> companies,
                                   std::function<void()> onEdit, QWidget *parent)
    : QWidget(parent), userModel_(std::move(userModel)), companies_(std::move(companies)) {
    setObjectName(QStringLiteral("personalInfoCard"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *body = new QHBoxLayout();
    body->setSpacing(20);
    body->addWidget(buildIdentity());
    body->addWidget(new VDivider(this, Theme::divider(), 1, 0));
    body->addWidget(buildDetails(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 18);
    layout->setSpacing(14);
    layout->addWidget(buildHeader(std::move(onEdit)));
    layout->addLayout(body, 1);
    // Either model's change rewrites all labels, so a new organization list also refreshes the
    // user fields.
    connect(userModel_.get(), &BaseModel::changed, this, &PersonalInfoCard::showUser);
    connect(companies_.get(), &BaseModel::changed, this, &PersonalInfoCard::showUser);
    showUser();
}

// Both shared models can outlive the card, so their connections are cut here.
PersonalInfoCard::~PersonalInfoCard() {
    disconnect(userModel_.get(), nullptr, this, nullptr);
    disconnect(companies_.get(), nullptr, this, nullptr);
}

// The whole header row is the tap target; onEdit is connected with this as context, so it stops
// firing once the card is destroyed.
QWidget *PersonalInfoCard::buildHeader(std::function<void()> onEdit) {
    auto *header = new ClickableWidget(this);
    header->setObjectName(QStringLiteral("personalInfoHeader"));
    header->setAccessibleName(QStringLiteral("编辑个人信息"));
    header->setCursor(Qt::PointingHandCursor);
    auto *arrow = new QLabel(header);
    arrow->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14),
                                       Theme::mutedText(), devicePixelRatioF()));
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(text(QStringLiteral("个人信息"), 16, Theme::black(), true));
    layout->addStretch();
    layout->addWidget(text(QStringLiteral("编辑"), 13, Theme::mutedText()));
    layout->addWidget(arrow);
    connect(header, &ClickableWidget::clicked, this, std::move(onEdit));
    return header;
}

QWidget *PersonalInfoCard::buildIdentity() {
    auto *identity = new QWidget(this);
    // The identity column is 150 px wide whatever its content; the stretches added above and below
    // centre it vertically.
    identity->setFixedWidth(150);
    avatar_ = new MyImageView(QSize(avatarSize, avatarSize), avatarSize / 2, identity);
    avatar_->setObjectName(QStringLiteral("mineAvatar"));
    avatar_->setAccessibleName(QStringLiteral("查看头像"));
    avatar_->setFailureLook(MyImageView::FailureLook::defaultPortrait);
    // Only a set picture path opens the preview, so tapping the default portrait does nothing.
    connect(avatar_, &ClickableWidget::clicked, this, [this] {
        if (!avatar_->path().isEmpty()) {
            Navigator::startBigImagePreview(this, avatar_->path());
        }
    });
    name_ = new ElidedLabel(QString(), identity);
    name_->setObjectName(QStringLiteral("mineName"));
    name_->setAlignment(Qt::AlignCenter);
    Theme::styleText(name_, 16, Theme::black(), true);
    account_ = new ElidedLabel(QString(), identity);
    account_->setObjectName(QStringLiteral("mineAccount"));
    account_->setAlignment(Qt::AlignCenter);
    Theme::styleText(account_, 12, Theme::mutedText());
    auto *layout = new QVBoxLayout(identity);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addWidget(avatar_, 0, Qt::AlignHCenter);
    layout->addWidget(name_);
    layout->addWidget(account_);
    layout->addStretch();
    return identity;
}

QWidget *PersonalInfoCard::buildDetails() {
    auto *details = new QWidget(this);
    organizations_ = detail(QStringLiteral("mineOrganizations"));
    orderStatus_ = detail(QStringLiteral("mineOrderStatus"));
    description_ = detail(QStringLiteral("mineDescription"));
    auto *grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(14);
    // Labels sit in column 0 aligned to the top, matching the first line of a two-line value;
    // column 1 takes the spare width.
    const QList<QPair<QString, LineClampedLabel *>> rows{{QStringLiteral("加入机构"), organizations_},
                                                         {QStringLiteral("接单状态"), orderStatus_},
                                                         {QStringLiteral("个人描述"), description_}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(text(rows.at(row).first, 13, Theme::mutedText()), row, 0, Qt::AlignTop);
        grid->addWidget(rows.at(row).second, row, 1);
    }
    grid->setColumnStretch(1, 1);
    // An empty fourth row (index 3) takes the spare height, keeping the three rows packed at the
    // top.
    grid->setRowStretch(rows.size(), 1);
    return details;
}

// With no user signed in every field is empty except the account, which still shows the prefix
// "账号："; the organizations come from the company model in either case.
void PersonalInfoCard::showUser() {
    const std::optional<UserInfo> &user = userModel_->user();
    avatar_->setPath(user ? user->headImgUrl.value_or(QString()) : QString());
    name_->setText(user ? user->employeeName.value_or(QString()) : QString());
    account_->setText(QStringLiteral("账号：") + (user ? user->mobile.value_or(QString()) : QString()));
    organizations_->setText(InfoModel::organizationNames(companies_->companies()));
    orderStatus_->setText(receiveOrderStatusLabel(receiveOrderStatusOf(user ? user->orderReceivingStatus : QString())));
    description_->setText(user ? user->description.value_or(QString()) : QString());
}

// These read back what showUser last wrote into the labels.
QString PersonalInfoCard::name() const { return name_->text(); }
QString PersonalInfoCard::account() const { return account_->text(); }
QString PersonalInfoCard::organizations() const { return organizations_->text(); }
QString PersonalInfoCard::orderStatus() const { return orderStatus_->text(); }
QString PersonalInfoCard::description() const { return description_->text(); }
