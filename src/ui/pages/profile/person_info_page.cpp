/*
 * Builds the profile editing page as one white card of six rows, rebuilt from the info model and
 * the organization list each time either reports a change. Tappable rows open an editor (name,
 * description), an action list (order status) or the photo picker (avatar), and each accepted
 * choice hands a Task<bool> from the info model to runEdit. runEdit waits under the progress
 * dialog, then refreshes the shared user model. Callbacks that can outlive the page check a
 * QPointer before touching it, and the page starts the organization and user loads itself and
 * disposes the info model when destroyed.
 */
#include "ui/pages/profile/person_info_page.h"

#include "manager/feedback.h"
#include "model/entity/profile/real_name_status.h"
#include "model/entity/profile/receive_order_status.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/upload_picture.h"
#include "ui/components/h_divider.h"
#include "ui/components/list_cell_title.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/profile/info_attribute_edit_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/session/user_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int avatarSize = 48;
// Limits handed as the third field of the editor settings to the name editor and the description
// editor.
constexpr int nameLength = 10;
constexpr int descriptionLength = 100;

// Builds the trailing right-arrow icon at 14×14 in the faint text colour; the caller passes its
// own device pixel ratio so the SVG is rasterised for that screen.
QLabel *arrow(qreal ratio) {
    auto *label = new QLabel();
    label->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14),
                                       Theme::faintText(), ratio));
    return label;
}

// Rows that cannot be tapped are shown greyed.
void grey(ListCellTitle *row) {
    // Finds the row's labels by object name and restyles them, size 15 for the title and 13 for
    // the subtitle; a label that is not found is left alone.
    for (const char *name : {"cellTitle", "cellSubtitle"}) {
        if (auto *label = row->findChild<QLabel *>(QLatin1String(name))) {
            Theme::styleTextOverPaint(label, QLatin1String(name) == QLatin1String("cellTitle") ? 15 : 13,
                                      Theme::faintText());
        }
    }
}

}  // namespace

// cardHolder_ is created without a parent and handed to the page layout below, which takes
// ownership of it.
PersonInfoPage::PersonInfoPage(std::shared_ptr<InfoModel> model, std::shared_ptr<CompanySelectModel> companies,
                               std::shared_ptr<UserModel> userModel, QWidget *parent)
    : QWidget(parent), model_(std::move(model)), companies_(std::move(companies)), userModel_(std::move(userModel)),
      cardHolder_(new QVBoxLayout()) {
    setObjectName(QStringLiteral("personInfoPage"));
    Theme::fillBackground(this, Theme::backdrop());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(cardHolder_);
    layout->addStretch();

    // Both models rebuild the whole card on change; showRows runs once first so the page has its
    // rows while the loads below are pending.
    connect(model_.get(), &BaseModel::changed, this, &PersonInfoPage::showRows);
    connect(companies_.get(), &BaseModel::changed, this, &PersonInfoPage::showRows);
    showRows();
    // The loads start only after the connections are made, so no change they report is missed.
    companies_->loadData();
    model_->initData();
}

// Only the company connection is cut explicitly, as that model is shared with other views; the
// info model is disposed here.
PersonInfoPage::~PersonInfoPage() {
    disconnect(companies_.get(), nullptr, this, nullptr);
    model_->dispose();
}

// QList::value gives nullptr for an index outside the six rows, so callers get null instead of an
// out-of-range access.
QWidget *PersonInfoPage::row(int index) const { return rows_.value(index); }

// Reads the shown text back from the row's label named cellSubtitle; a missing row or label gives
// an empty string.
QString PersonInfoPage::value(int index) const {
    const QWidget *shown = row(index);
    const auto *label = shown ? shown->findChild<QLabel *>(QStringLiteral("cellSubtitle")) : nullptr;
    return label ? label->text() : QString();
}

// The card is made again on every change; the rows are few.
void PersonInfoPage::showRows() {
    // deleteLater rather than delete keeps the old card alive until control returns to the event
    // loop, in case this runs while one of its rows is still handling a tap.
    if (card_) {
        card_->hide();
        card_->deleteLater();
    }
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("personInfoCard"));
    Theme::fillBackground(card_, Qt::white, QStringLiteral("border-radius: 8px;"));
    const std::optional<UserInfo> &user = model_->user();
    // Reads an optional QString member of the user through a pointer to member, e.g.
    // text(&UserInfo::mobile); with no user or an unset field it gives an empty string.
    const auto text = [&user](const std::optional<QString> UserInfo::*field) {
        return user ? (*user.*field).value_or(QString()) : QString();
    };
    // rows_ must be appended in the order of the Row enum, because row() and value() index it by
    // those values.
    rows_.clear();
    rows_.append(avatarRowWidget());
    // An empty onTap gives the mobile row no arrow, and grey marks it as read-only.
    ListCellTitle *mobile = valueRow(QStringLiteral("手机号"), text(&UserInfo::mobile), {});
    grey(mobile);
    rows_.append(mobile);
    rows_.append(valueRow(QStringLiteral("姓名"), text(&UserInfo::employeeName), [this] { editName(); }));
    // With no user an empty status string is mapped, so the label shown is whatever
    // receiveOrderStatusOf makes of it.
    rows_.append(valueRow(QStringLiteral("接单状态"),
                          receiveOrderStatusLabel(receiveOrderStatusOf(user ? user->orderReceivingStatus : QString())),
                          [this] { chooseStatus(); }));
    ListCellTitle *organizations =
        valueRow(QStringLiteral("所在机构"), InfoModel::organizationNames(companies_->companies()), {});
    grey(organizations);
    rows_.append(organizations);
    rows_.append(valueRow(QStringLiteral("个人简介"), text(&UserInfo::description), [this] { editDescription(); }));
    auto *layout = new QVBoxLayout(card_);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    // Dividers go only between rows (index > 0), inset 16 px on each side, so six rows get five
    // dividers.
    for (int index = 0; index < rows_.size(); ++index) {
        if (index > 0) {
            layout->addWidget(new HDivider(card_, Theme::divider(), 0.8, QMargins(16, 0, 16, 0)));
        }
        rows_.at(index)->setParent(card_);
        layout->addWidget(rows_.at(index));
    }
    // The new card joins the holder; the hidden old one leaves it once it is deleted.
    cardHolder_->addWidget(card_);
}

// Builds row 0 and replaces avatar_ with the new view on each rebuild, so avatar() points at the
// image of the current card.
QWidget *PersonInfoPage::avatarRowWidget() {
    auto *row = new ClickableWidget();
    row->setObjectName(QStringLiteral("avatarRow"));
    row->setAccessibleName(QStringLiteral("修改头像"));
    row->setCursor(Qt::PointingHandCursor);
    row->setFixedHeight(72);
    avatar_ = new MyImageView(QSize(avatarSize, avatarSize), avatarSize / 2, row);
    avatar_->setObjectName(QStringLiteral("profileAvatar"));
    avatar_->setAccessibleName(QStringLiteral("查看头像"));
    avatar_->setFailureLook(MyImageView::FailureLook::defaultPortrait);
    const std::optional<UserInfo> &user = model_->user();
    avatar_->setPath(user ? user->headImgUrl.value_or(QString()) : QString());
    // Tapping the picture previews it full size only when a path is set; the row's own click,
    // connected below, starts the picker.
    connect(avatar_, &ClickableWidget::clicked, this, [this] {
        if (!avatar_->path().isEmpty()) {
            Navigator::startBigImagePreview(this, avatar_->path());
        }
    });
    auto *title = new QLabel(QStringLiteral("修改头像"), row);
    Theme::styleTextOverPaint(title, 15, Qt::black);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(12);
    layout->addWidget(avatar_);
    layout->addWidget(title, 1);
    layout->addWidget(arrow(devicePixelRatioF()));
    connect(row, &ClickableWidget::clicked, this, &PersonInfoPage::pickAvatar);
    return row;
}

// onTap is tested before it is moved into the settings; swapping these two lines would leave every
// row without its arrow.
ListCellTitle *PersonInfoPage::valueRow(const QString &title, const QString &value, std::function<void()> onTap) {
    ListCellTitle::Settings settings;
    settings.title = title;
    settings.subtitle = value;
    settings.trailing = onTap ? arrow(devicePixelRatioF()) : nullptr;
    settings.onTap = std::move(onTap);
    return new ListCellTitle(settings);
}

// self and a copy of the user model pointer are taken before the first suspension, because the
// page may be destroyed while the dialog waits and members must not be read after that.
QCoro::Task<> PersonInfoPage::runEdit(QCoro::Task<bool> edit) {
    QPointer<PersonInfoPage> self(this);
    const std::shared_ptr<UserModel> userModel = userModel_;
    bool stored = false;
    try {
        stored = co_await showProgressDialog(std::move(edit));
    } catch (...) {
        stored = false;  // the model has told the failure; nothing may leave this task
    }
    // Nothing is refreshed or announced when the edit was not stored or the page went away
    // meanwhile.
    if (!stored || !self) {
        co_return;
    }
    userModel->refreshUser();
    Feedback::showSuccess(QStringLiteral("修改成功"));
}

// The chosen file must be a picture; it goes up upright, streamed from the disk.
void PersonInfoPage::pickAvatar() {
    // Only the first picked file is used; cancelling gives an empty list and nothing happens.
    const QList<KFile> picked = KFilePicker::pickPhotos(this);
    if (picked.isEmpty()) {
        return;
    }
    const std::optional<QString> picture = UploadPicture::prepare(picked.first().path);
    // A file that prepare rejects is reported and never uploaded.
    if (!picture) {
        Feedback::showError(QStringLiteral("请选择图片文件"));
        return;
    }
    runEdit(model_->upAvatar(*picture));
}

void PersonInfoPage::editName() {
    const std::optional<UserInfo> &user = model_->user();
    if (!user) {
        return;
    }
    // A passed real-name check locks the name: the toast explains why and no editor opens.
    if (isRealNamePassed(user->isRealNameAuthentication)) {
        Feedback::toast(QStringLiteral("您已完成实名认证，无法修改姓名"));
        return;
    }
    QPointer<PersonInfoPage> self(this);
    InfoAttributeEditPage::show(
        this, QStringLiteral("个人信息"),
        {user->employeeName.value_or(QString()), QStringLiteral("请输入姓名"), nameLength, false},
        [self](std::optional<QString> name) {
            // The edit runs only when the page still exists and a name came back.
            if (self && name) {
                self->runEdit(self->model_->upNickName(*name));
            }
        });
}

void PersonInfoPage::chooseStatus() {
    QPointer<PersonInfoPage> self(this);
    DialogHelper::showActionList(this, receiveOrderStatusActions(), [self](std::optional<int> index) {
        if (!self || !index || !self->model_->user()) {
            return;
        }
        // Action 0 means taking orders and any other index means not taking orders, so
        // receiveOrderStatusActions must list them in that order.
        const ReceiveOrderStatus chosen = *index == 0 ? ReceiveOrderStatus::receive : ReceiveOrderStatus::unReceive;
        // Choosing the status the user already has stores nothing and shows no success message.
        if (chosen == receiveOrderStatusOf(self->model_->user()->orderReceivingStatus)) {
            return;
        }
        self->runEdit(self->model_->upReceiveStatus(chosen));
    });
}

void PersonInfoPage::editDescription() {
    // Same flow as editName but without the real-name lock; with no user loaded nothing opens.
    const std::optional<UserInfo> &user = model_->user();
    if (!user) {
        return;
    }
    QPointer<PersonInfoPage> self(this);
    InfoAttributeEditPage::show(
        this, QStringLiteral("个人简介"),
        {user->description.value_or(QString()), QStringLiteral("请输入个人简介"), descriptionLength, true},
        [self](std::optional<QString> text) {
            if (self && text) {
                self->runEdit(self->model_->upUserDesc(*text));
            }
        });
}
