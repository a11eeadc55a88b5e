/*
 * Lays out the message area: a fixed header above a white card that holds a paged notice list.
 * NoticeListModel supplies the notices, and ListRowModel turns them into rows through
 * NoticeDelegate::roleData. scaffoldPagedList combines the list, rows, delegate and the reload,
 * pull and first-load actions into one host widget placed in the card. A click on a notice opens,
 * in an overlay, the pending applications of the organization the notice names.
 */
#include "ui/pages/message/message_page.h"

#include "ui/components/refresh_list_view.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/message/notice_delegate.h"
#include "ui/pages/organization/apply_manager_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/message/j_push_model.h"
#include "view_model/message/notice_list_model.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

// rows_ is built from model_, and list_ becomes the delegate's parent further down.
MessagePage::MessagePage(std::shared_ptr<JPushModel> unread, MessageService &service, AddressService &addresses,
                         AddressBookNotices *notices, QWidget *parent)
    : QWidget(parent), addresses_(addresses), notices_(notices), model_(std::make_shared<NoticeListModel>(service)),
      rows_(new ListRowModel<MessageInfo>(model_, &NoticeDelegate::roleData, this)), list_(new RefreshListView()) {
    setObjectName(QStringLiteral("messagePage"));
    Theme::fillBackground(this, Theme::areaBackground());

    auto *header = new QLabel(QStringLiteral("消息"), this);
    header->setObjectName(QStringLiteral("messageHeader"));
    header->setFixedHeight(70);
    header->setFont(Theme::font(17, true));
    header->setContentsMargins(24, 0, 0, 0);
    header->setStyleSheet(QStringLiteral("background: white; color: black;"));

    list_->listView()->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; }"));
    // firstLoad holds only a weak reference, so the callback doesn't keep the model alive and
    // loads only while the model still exists.
    std::weak_ptr<NoticeListModel> weak = model_;
    PagedListSettings settings;
    settings.rows = rows_;
    settings.delegate = new NoticeDelegate(
        rows_, [this](const std::optional<QString> &id) { showDetails(id); }, list_);
    settings.reload = [this] { reload(); };
    // A pull calls refresh and passes its result to tellReloadFailure together with the page and
    // the model.
    settings.pullDown = [this] { tellReloadFailure(this, model_, model_->refresh()); };
    settings.firstLoad = [weak, unread] {
        // The read status is updated before the first page loads; unread is a shared pointer held
        // by the callback.
        unread->updateReadStatus();
        if (auto model = weak.lock()) {
            model->initData();
        }
    };
    settings.host.emptyMessage = QStringLiteral("暂无通知");
    settings.host.emptyImage = QStringLiteral("assets/images/暂无通知.svg");
    settings.host.emptyRetries = true;
    auto *host = scaffoldPagedList(this, model_, list_, std::move(settings));

    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("noticeCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 6px;"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 8, 0, 8);
    cardLayout->addWidget(host);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    auto *body = new QVBoxLayout();
    body->setContentsMargins(20, 20, 20, 20);
    body->addWidget(card);
    layout->addLayout(body, 1);
}

MessagePage::~MessagePage() = default;

// Loads page 1 again behind the busy view (the retry of the error and empty views).
void MessagePage::reload() { model_->initData(); }

// The pending applications of the organization the notice is about.
void MessagePage::showDetails(const std::optional<QString> &companyId) {
    // show may return null; the notices are followed only when the window contains an
    // ApplyManagerPage and notices_ is set.
    OverlayDialog *window = ApplyManagerPage::show(this, addresses_, companyId);
    auto *applications = window ? window->findChild<ApplyManagerPage *>() : nullptr;
    if (applications && notices_) {
        applications->followNotices(*notices_);
    }
}
