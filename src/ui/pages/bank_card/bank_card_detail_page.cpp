/*
 * Shows one bank card in full and unbinds it. The box heading has the card type's icon, the bank
 * name and the subtitle, with the whole number below, formatted by
 * StringSplitUtil::getPayCodeStyleStr. unbind() deletes the card through BankCardModel behind a
 * progress dialog and closes the page with true on success. busy_ ignores further presses while
 * the request runs.
 */
#include "ui/pages/bank_card/bank_card_detail_page.h"

#include "ui/components/titled_page.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/string_split_util.h"
#include "view_model/bank_card/bank_card_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

BankCardDetailPage::BankCardDetailPage(BankCardInfo card, BankCardService &service, QWidget *parent)
    : QWidget(parent), card_(std::move(card)), model_(std::make_shared<BankCardModel>(service)) {
    setObjectName(QStringLiteral("bankCardDetail"));
    Theme::fillBackground(this, Theme::backdrop());
    unbind_ = new QPushButton(QStringLiteral("解绑"), this);
    unbind_->setObjectName(QStringLiteral("bankCardUnbind"));
    unbind_->setFixedHeight(44);
    unbind_->setFont(Theme::font(15));
    unbind_->setCursor(Qt::PointingHandCursor);
    unbind_->setStyleSheet(Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 22));
    connect(unbind_, &QPushButton::clicked, this, [this] { unbind(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(24);
    layout->addWidget(buildBox());
    layout->addWidget(unbind_);
    layout->addStretch();
}

BankCardDetailPage::~BankCardDetailPage() { model_->dispose(); }

OverlayDialog *BankCardDetailPage::show(QWidget *context, const BankCardInfo &card, BankCardService &service,
                                        std::function<void(bool)> closed) {
    // Any result other than true, including closing the window without one, reaches closed as
    // false.
    return DialogHelper::showRightWindow(
        new BankCardDetailPage(card, service), context, QStringLiteral("银行卡管理"), 2.6,
        [closed = std::move(closed)](const QVariant &result) { closed(result.isValid() && result.toBool()); });
}

QWidget *BankCardDetailPage::buildBox() {
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("bankCardBox"));
    Theme::fillBackground(box, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *icon = new QLabel(box);
    // Rendered at the widget's pixel ratio, so the 40×40 icon stays sharp.
    icon->setPixmap(
        AppImages::pixmap(convertBankCardTypeIcon(card_.type), QSize(40, 40), QColor(), devicePixelRatioF()));
    auto *bank = new QLabel(card_.bankName, box);
    Theme::styleText(bank, 16, Theme::black(), true);
    auto *subtitle = new QLabel(card_.subtitle(), box);
    Theme::styleText(subtitle, 12, Theme::mutedText());
    auto *names = new QVBoxLayout();
    names->setSpacing(2);
    names->addWidget(bank);
    names->addWidget(subtitle);
    auto *heading = new QHBoxLayout();
    heading->setSpacing(12);
    heading->addWidget(icon);
    heading->addLayout(names, 1);
    number_ = new QLabel(StringSplitUtil::getPayCodeStyleStr(card_.bankCardNo), box);
    number_->setObjectName(QStringLiteral("bankCardNumber"));
    number_->setAlignment(Qt::AlignCenter);
    // Lets the number be selected with the mouse and copied.
    number_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::styleText(number_, 22, Theme::black(), true);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 28);
    layout->setSpacing(28);
    layout->addLayout(heading);
    layout->addWidget(number_);
    return box;
}

QCoro::Task<> BankCardDetailPage::unbind() {
    if (busy_) {
        co_return;
    }
    // Set before the await, so a second press during the request does nothing.
    busy_ = true;
    QPointer<BankCardDetailPage> self(this);
    QCoro::Task<bool> request = model_->deleteCard(card_.id);
    bool unbound = false;
    try {
        unbound = co_await showProgressDialog(std::move(request));
    } catch (...) {
        unbound = false;  // the model has told the failure
    }
    // The side window may close while the progress dialog runs; the self check stops the rest from
    // touching the deleted page.
    if (!self) {
        co_return;
    }
    // busy_ is cleared only on a living page, so after a failure "解绑" can be pressed again.
    busy_ = false;
    if (unbound) {
        // The true result reaches show()'s callback as closed(true).
        TitledPage::close(this, true);
    }
}
