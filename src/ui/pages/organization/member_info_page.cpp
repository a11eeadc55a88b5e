/*
 * Shows one member in a side window: a name card with head image and an optional real-name badge,
 * a detail card of labelled lines, and a bottom bar whose buttons MemberInfoRules chooses from the
 * member and the signed-in user. Ending the membership asks for confirmation, runs applyResign
 * under the progress dialog and on success finishes the window with true. Changing the role runs
 * setAdmin, stores the new role locally, rebuilds the bar and emits roleChanged. A private
 * AddressListModel carries these requests and is disposed with the page, and busy_ drops a second
 * request while one is running.
 */
#include "ui/pages/organization/member_info_page.h"

#include "manager/feedback.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/h_divider.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/organization/company_info_look.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/organization/member_info_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

using CompanyInfoLook::card;
using CompanyInfoLook::text;

constexpr int headSide = 32;
constexpr int badgeSide = 14;

// Gives a bar button the object name barButtons looks it up by, and its own label as accessible
// name.
QPushButton *named(QPushButton *button, const QString &name) {
    button->setObjectName(name);
    button->setAccessibleName(button->text());
    return button;
}

}  // namespace

MemberInfoPage::MemberInfoPage(AddressService &service, Emp member, QString signedInUserId, QWidget *parent)
    : QWidget(parent), member_(std::move(member)), signedInUserId_(std::move(signedInUserId)),
      actions_(std::make_shared<AddressListModel>(service)) {
    setObjectName(QStringLiteral("memberInfoPage"));
    Theme::fillBackground(this, Theme::backdrop());
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("memberInfoColumn"));
    auto *cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(12);
    cards->addWidget(buildNameCard());
    cards->addWidget(buildDetailCard());
    cards->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CompanyInfoLook::scrolling(column), 1);
    barHolder_ = new QVBoxLayout();
    barHolder_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(barHolder_);
    showBar();
}

// Disposes the action model when the page goes; a coroutine still running holds its own copy of
// the shared pointer.
MemberInfoPage::~MemberInfoPage() { actions_->dispose(); }

OverlayDialog *MemberInfoPage::show(QWidget *context, AddressService &service, Emp member, QString signedInUserId,
                                    const QString &title, std::function<void(bool)> closed) {
    return DialogHelper::showRightWindow(new MemberInfoPage(service, std::move(member), std::move(signedInUserId)),
                                         context, title, 2.6, [closed = std::move(closed)](const QVariant &result) {
                                             if (closed) {
                                                 closed(result.toBool());
                                             }
                                         });
}

QWidget *MemberInfoPage::buildNameCard() {
    QWidget *nameCard = card(QStringLiteral("memberNameCard"));
    MyImageView *head = CompanyInfoLook::head(member_.headImgUrl, headSide, nameCard);
    auto *layout = new QHBoxLayout(nameCard);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(head);
    layout->addWidget(text(member_.employeeName, 15, Qt::black, QStringLiteral("memberInfoName")));
    // Only a member who passed the real-name check is shown as one.
    if (member_.isRealNameAuthentication) {
        auto *badge = new QLabel(nameCard);
        badge->setObjectName(QStringLiteral("realNameBadge"));
        // The badge is rendered at the widget's device pixel ratio, so it stays sharp on
        // high-density screens.
        badge->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_mine_item_cert.svg"),
                                           QSize(badgeSide, badgeSide), QColor(), devicePixelRatioF()));
        auto *certified = new QHBoxLayout();
        certified->setSpacing(0);
        certified->addWidget(badge);
        certified->addWidget(text(QStringLiteral(" 已身份认证"), 12, Theme::brand(), QStringLiteral("realNameText")));
        layout->addLayout(certified);
    }
    layout->addStretch(1);
    return nameCard;
}

QWidget *MemberInfoPage::buildDetailCard() {
    QWidget *detail = card(QStringLiteral("memberDetailCard"));
    auto *layout = new QVBoxLayout(detail);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(0);
    // Each entry is the label, then the shown value with the object name of its value label; the
    // order here is the order on the card.
    const QList<std::pair<QString, std::pair<QString, QString>>> lines{
        {QStringLiteral("联系方式"), {MemberInfoRules::shownMobile(member_), QStringLiteral("memberMobile")}},
        {QStringLiteral("接单状态"), {MemberInfoRules::receivingText(member_), QStringLiteral("memberReceiving")}},
        {QStringLiteral("个人简介"), {member_.description, QStringLiteral("memberDescription")}},
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A divider goes between entries only, with none above the first or below the last.
        if (i > 0) {
            layout->addWidget(new HDivider(detail));
        }
        auto *entry = new QVBoxLayout();
        entry->setContentsMargins(0, 12, 0, 12);
        entry->setSpacing(6);
        entry->addWidget(text(lines[i].first, 13, Theme::secondaryText()));
        entry->addWidget(text(lines[i].second.first, 14, Qt::black, lines[i].second.second));
        layout->addLayout(entry);
    }
    return detail;
}

QList<QPushButton *> MemberInfoPage::barButtons() const {
    QList<QPushButton *> buttons;
    // Answers an empty list while there is no bar, as when barFor gives none.
    if (!bar_) {
        return buttons;
    }
    // Looks the buttons up by object name in this fixed order, so the list reads leave, remove,
    // role, skipping any the current bar lacks.
    for (const QString &name :
         {QStringLiteral("leaveButton"), QStringLiteral("removeButton"), QStringLiteral("roleButton")}) {
        if (auto *button = bar_->findChild<QPushButton *>(name)) {
            buttons.append(button);
        }
    }
    return buttons;
}

// Built anew whenever the member's role changes.
void MemberInfoPage::showBar() {
    // The old bar is hidden at once so it leaves the layout now; its deletion is deferred to the
    // event loop.
    if (bar_) {
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
    }
    // The callbacks hold a QPointer, so a press that arrives after the page is gone does nothing.
    QPointer<MemberInfoPage> self(this);
    const auto askToEnd = [self] {
        if (self) {
            self->askToEndMembership();
        }
    };
    // With Bar::none the page keeps no bar and nothing is added to barHolder_.
    switch (MemberInfoRules::barFor(member_, signedInUserId_)) {
    case MemberInfoRules::Bar::none:
        return;
    case MemberInfoRules::Bar::leave: {
        auto *single = new AppBottomButton(QStringLiteral("退出"), askToEnd, this);
        named(single->button(), QStringLiteral("leaveButton"));
        bar_ = single;
        break;
    }
    case MemberInfoRules::Bar::remove: {
        auto *single = new AppBottomButton(QStringLiteral("移除"), askToEnd, this);
        named(single->button(), QStringLiteral("removeButton"));
        bar_ = single;
        break;
    }
    // In the pair the cancel side is 移除 and the confirm side is the role button, whose text
    // depends on the member's current role.
    case MemberInfoRules::Bar::removeAndRole: {
        AppBottomButtons::Settings settings;
        settings.cancelText = QStringLiteral("移除");
        settings.confirmText = MemberInfoRules::roleButtonText(member_);
        settings.onCancel = askToEnd;
        settings.onConfirm = [self] {
            if (self) {
                self->changeRole();
            }
        };
        auto *pair = new AppBottomButtons(settings, this);
        named(pair->cancelButton(), QStringLiteral("removeButton"));
        named(pair->confirmButton(), QStringLiteral("roleButton"));
        bar_ = pair;
        break;
    }
    }
    barHolder_->addWidget(bar_);
}

void MemberInfoPage::askToEndMembership() {
    // Leaving or removing is decided again from the rules rather than from the pressed button; any
    // bar other than leave counts as a removal.
    const bool leaving = MemberInfoRules::barFor(member_, signedInUserId_) == MemberInfoRules::Bar::leave;
    const QString successText = leaving ? QStringLiteral("退出成功") : QStringLiteral("已移除");
    CenterAlert::Options options;
    options.title = QStringLiteral("提示");
    options.content = leaving ? QStringLiteral("是否真的要退出该机构？") : QStringLiteral("是否要移除该成员？");
    options.confirmText = QStringLiteral("是");
    options.cancel = QStringLiteral("否");
    QPointer<MemberInfoPage> self(this);
    // The success text is fixed when the alert opens and is carried into endMembership.
    options.confirmCallback = [self, successText] {
        if (self) {
            self->endMembership(successText);
        }
    };
    CenterAlert::show(this, options);
}

QCoro::Task<> MemberInfoPage::endMembership(QString successText) {
    if (busy_) {
        co_return;
    }
    busy_ = true;
    QPointer<MemberInfoPage> self(this);
    // A local copy of the shared pointer keeps the model alive across the await, even if the page
    // and its destructor run first.
    const std::shared_ptr<AddressListModel> actions = actions_;
    QCoro::Task<bool> request = actions->applyResign(member_.ecId);
    const bool ended = co_await showProgressDialog(std::move(request));
    // If the page was destroyed during the request, the coroutine stops here without touching
    // busy_ or the window.
    if (!self) {
        co_return;
    }
    // busy_ is cleared after a failure too, so the user can try again; only success closes the
    // window.
    busy_ = false;
    if (ended) {
        Feedback::showSuccess(successText);
        closeWindow();
    }
}

QCoro::Task<> MemberInfoPage::changeRole() {
    if (busy_) {
        co_return;
    }
    busy_ = true;
    QPointer<MemberInfoPage> self(this);
    const std::shared_ptr<AddressListModel> actions = actions_;
    // Both the revoke choice and the new role are read before the request, from the role the
    // member holds now.
    const bool revoke = MemberInfoRules::roleButtonRevokes(member_);
    const QString newRole = MemberInfoRules::roleAfterChange(member_);
    QCoro::Task<bool> request = actions->setAdmin(member_.ecId, revoke);
    const bool changed = co_await showProgressDialog(std::move(request));
    if (!self) {
        co_return;
    }
    busy_ = false;
    if (!changed) {
        co_return;
    }
    Feedback::showSuccess(revoke ? QStringLiteral("撤销成功") : QStringLiteral("设置成功"));
    // The new role is stored before showBar, so the rebuilt bar's role button offers the next
    // action.
    member_.role = newRole;
    showBar();
    Q_EMIT roleChanged();
}

void MemberInfoPage::closeWindow() {
    // When RightWindow::of finds no window around the page, nothing happens.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish(true);
    }
}
