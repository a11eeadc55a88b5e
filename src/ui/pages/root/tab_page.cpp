/*
 * Builds the signed-in frame and runs it until logout. The constructor puts the frame-owned tab
 * model and address-book notices into the dependencies, builds a page stack per area from the area
 * table, then the side bar, and then starts the logout listener, the unread dot, push registration
 * and the realtime socket. changeSelectPage hands an index to TabModel, whose page-changed
 * callback runs onPageChanged to switch the stack, the entries' selection and the watermark.
 * Logout can come from the event bus, a security alert or the socket, and the alertShowing_ and
 * loggingOut_ flags let it run once.
 */
#include "ui/pages/root/tab_page.h"

#include "config/build_config.h"
#include "manager/event_bus.h"
#include "model/entity/message/message_info.h"
#include "model/storage/sp_helper.h"
#include "net/service/message_service.h"
#include "net/socket/k_socket.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/root/desktop_notifier.h"
#include "ui/pages/root/root_tab_table.h"
#include "ui/pages/root/side_bar_entry.h"
#include "ui/pages/root/watermark_overlay.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/socket_command_router.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Clicking a desktop notification selects the message area through changeSelectPage, which also
// applies that area's reload flag.
TabPage::TabPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)), tabModel_(new TabModel()),
      addressBookNotices_(new AddressBookNotices(this)), areas_(new QStackedWidget(this)),
      notifier_(new DesktopNotifier(this, [this] { changeSelectPage(rootTabIndex(RootTab::message)); }, this)) {
    setObjectName(QStringLiteral("tabPage"));
    // TabModel is made without a parent; giving it this frame as parent makes Qt delete it with
    // the frame.
    tabModel_->setParent(this);
    tabModel_->setOnPageChanged([this](int index) { onPageChanged(index); });
    // These two must be set before the loop, because the area builders read tabModel and
    // addressBookNotices from dependencies_.
    dependencies_.tabModel = tabModel_;
    dependencies_.addressBookNotices = addressBookNotices_;
    // Stacks are added in table order, so each stack's index in areas_ equals its area's
    // rootTabIndex.
    for (const RootTabEntry &area : rootTabTable()) {
        auto *stack = new PageStack(areas_);
        stack->setObjectName(QStringLiteral("tabStack%1").arg(rootTabIndex(area.tab)));
        stack->push(area.buildPage(dependencies_), PageStack::Transition::none);
        areas_->addWidget(stack);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildSideBar fills entries_, so it must run before the entry lookups below.
    layout->addWidget(buildSideBar());
    layout->addWidget(areas_, 1);

    // Start: the logout listener, the unread counter and the realtime socket.
    listenForLogout();
    // Marks the first entry directly, bypassing onPageChanged, so there is no reload and no
    // watermark; the stacked widget already shows its first added stack.
    entries_.at(0)->setSelected(true);
    SideBarEntry *messages = entry(RootTab::message);
    // The message entry's red dot follows hasNewMessage on every change of the unread model.
    connect(dependencies_.unread.get(), &JPushModel::changed, this,
            [this, messages] { messages->setDot(dependencies_.unread->hasNewMessage()); });
    dependencies_.unread->initJPush();
    openSocket();
}

void TabPage::listenForLogout() {
    // The listener is held by the event bus, so it checks the frame through a QPointer. A message
    // shows the security alert first; no message logs out at once.
    QPointer<TabPage> self(this);
    EventBus::instance().addListener(EventBus::logout, [self](const std::optional<QString> &message) {
        if (!self) {
            return;
        }
        if (message) {
            self->showSecurityAlert(*message);
        } else {
            self->logout();
        }
    });
}

void TabPage::openSocket() {
    QPointer<TabPage> self(this);
    auto companies = dependencies_.companies;
    auto unread = dependencies_.unread;
    QPointer<AddressBookNotices> notices(addressBookNotices_);
    // The actions hold copies of the shared models, and QPointers for the frame and the notices,
    // which they check before each use.
    socketCommands_ = std::make_unique<SocketCommandRouter>(SocketCommandRouter::Actions{
        [companies] { companies->loadData(); },
        [unread] { unread->getUnReadMessageCount(); },
        [self] {
            if (self) {
                self->showSecurityAlert(QStringLiteral("该账号已在其他设备上登录，请重新登录！"));
            }
        },
        [notices] {
            if (notices) {
                Q_EMIT notices->membershipDecided();
            }
        },
        [notices] {
            if (notices) {
                Q_EMIT notices->applicationFiled();
            }
        },
        [notices] {
            if (notices) {
                Q_EMIT notices->membershipEnded();
            }
        },
    });
    // A raw pointer into socketCommands_; the socket callback only uses it after checking that the
    // frame, its owner, still exists.
    SocketCommandRouter *router = socketCommands_.get();
    KSocket::instance().setNoticeObserver([self](const QJsonObject &notice) {
        if (self) {
            self->notifyOnDesktop(notice);
        }
    });
    KSocket::instance().init([self, router](SocketCmd command) {
        if (self) {
            router->route(command);
        }
    });
}

// The forced logout has its own alert; every other notice may become a desktop notification.
void TabPage::notifyOnDesktop(const QJsonObject &notice) {
    // Reads the notice's "command"; an offline command is skipped because it reaches the user as a
    // security alert through the router.
    const QString code = notice.value(QStringLiteral("command")).toString();
    if (covertSocketCmd(code) == SocketCmd::offline) {
        return;
    }
    QString title;
    // A notice that fails to parse, or parses with an empty title, falls back to a generic text,
    // so every notice except offline can give a notification.
    try {
        title = MessageInfo::fromJson(notice).title();
    } catch (const std::exception &) {
        // a notice we cannot read still says that something arrived
    }
    if (title.isEmpty()) {
        title = QStringLiteral("您有一条新的通知");
    }
    // The command's description becomes the notification title, and the message title becomes its
    // body.
    notifier_->notify(getMessageCommandDesc(getMessageCommand(code)), title);
}

TabPage::~TabPage() {
    // Stops the socket before the router and this frame go, since the socket's callbacks refer to
    // both.
    KSocket::instance().deactivate();
    tabModel_->dispose();
    if (watermark_) {
        delete watermark_;  // it lies over the window, not over this page
    }
}

QWidget *TabPage::buildSideBar() {
    // Made without a parent; the scroll area takes it over through setWidget.
    auto *bar = new QWidget();
    bar->setObjectName(QStringLiteral("sideBar"));
    Theme::fillBackground(bar, Qt::white, QStringLiteral("border-right: 1px solid %1;").arg(Theme::css(Theme::divider())));
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(15, 35, 15, 15);
    column->setSpacing(15);

    auto *logo = new QLabel(bar);
    logo->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/login_logo.svg"), QSize(40, 40), QColor(),
                                      devicePixelRatioF()));
    logo->setFixedSize(40, 40);
    auto *name = new QLabel(buildConfig().displayName, bar);
    name->setFont(Theme::font(16));
    name->setStyleSheet(QStringLiteral("color: black;"));
    auto *logoBlock = new QVBoxLayout();
    logoBlock->setContentsMargins(0, 0, 0, 5);
    logoBlock->setSpacing(8);
    logoBlock->addWidget(logo, 0, Qt::AlignHCenter);
    logoBlock->addWidget(name, 0, Qt::AlignHCenter);
    column->addLayout(logoBlock);

    for (const RootTabEntry &area : rootTabTable()) {
        const int index = rootTabIndex(area.tab);
        // Entries are stored by their area index, and each one's click selects that index.
        entries_.at(size_t(index)) = new SideBarEntry(area.label, area.icon, [this, index] { changeSelectPage(index); }, bar);
        column->addWidget(entries_.at(size_t(index)), 0, Qt::AlignHCenter);
    }
    column->addStretch();

    auto *scroll = new QScrollArea();
    scroll->setWidget(bar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 84 for the entry, 15 for each side margin and 2 more, so 116 pixels.
    scroll->setFixedWidth(84 + 30 + 2);
    return scroll;
}

PageStack *TabPage::tabStack(int index) const { return qobject_cast<PageStack *>(areas_->widget(index)); }

// Organizations are reloaded after the model has been asked, and only for areas that set
// reloadsOrganizations.
void TabPage::changeSelectPage(int index) {
    tabModel_->changeSelectPage(index);
    if (rootTabTable().at(size_t(index)).reloadsOrganizations) {
        dependencies_.companies->loadData();
    }
}

void TabPage::onPageChanged(int index) {
    areas_->setCurrentIndex(index);
    // Every entry is set again, so exactly the entry at index is marked as selected.
    for (int i = 0; i < tabCount; ++i) {
        entries_.at(size_t(i))->setSelected(i == index);
    }
    // Leaving the case area therefore leaves no watermark behind.
    if (watermark_) {
        delete watermark_;  // only one at a time
    }
    if (rootTabTable().at(size_t(index)).watermarked) {
        // A missing stored user, or missing fields, gives empty parts of the text.
        const auto user = SpHelper::getUserInfo();
        const QString text = WatermarkOverlay::textFor(user ? user->employeeName.value_or(QString()) : QString(),
                                                       user ? user->mobile.value_or(QString()) : QString());
        // Parented to the top-level window, so it also covers the side bar and follows the
        // window's size.
        watermark_ = new WatermarkOverlay(text, window());
    }
}

void TabPage::showSecurityAlert(const QString &message) {
    // While an alert is showing or a logout is under way, further alerts are dropped.
    if (alertShowing_ || loggingOut_) {
        return;
    }
    alertShowing_ = true;
    CenterAlert::Options options;
    options.title = QStringLiteral("账户安全提示");
    options.content = message;
    options.confirmText = QStringLiteral("知道了");
    options.dismissible = false;
    QPointer<TabPage> self(this);
    // The flag is cleared first because logout returns early while alertShowing_ is set.
    options.confirmCallback = [self] {
        if (self) {
            self->alertShowing_ = false;
            self->logout();
        }
    };
    CenterAlert::show(this, options);
}

// Runs once. From here on this frame is on its way out (the login page takes a moment to slide
// in over it): a late "Logout" is no longer its business.
void TabPage::logout() {
    if (alertShowing_ || loggingOut_) {
        return;  // the alert logs out when it closes
    }
    // The listener is removed first, then the companies, unread count and user are cleared, and
    // only then does the login page replace every page.
    loggingOut_ = true;
    EventBus::instance().removeListener(EventBus::logout);
    dependencies_.companies->reset();
    dependencies_.unread->clearMsgNum();
    dependencies_.userModel->clearUser();
    Navigator::pushNamedAndRemoveAll(this, QStringLiteral("login"));
}
