#include "ui/pages/root/tab_page.h"

#include "config/build_config.h"
#include "manager/event_bus.h"
#include "ui/dialog/center_alert.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "net/service/message_service.h"
#include "net/socket/k_socket.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/root/area_page.h"
#include "ui/pages/root/side_bar_entry.h"
#include "ui/pages/root/watermark_overlay.h"
#include "ui/style/theme.h"
#include "util/sp_helper.h"
#include "view_model/company_select_model.h"
#include "view_model/j_push_model.h"
#include "view_model/tab_model.h"
#include "view_model/user_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const std::array<QString, TabPage::areaCount> icons = {QStringLiteral("icon_tab_home"), QStringLiteral("icon_tab_case"),
                                                       QStringLiteral("icon_tab_address"), QStringLiteral("icon_tab_news"),
                                                       QStringLiteral("icon_tab_mine")};

// Areas 0 to 2 work for the selected organization.
bool reloadsOrganizations(int index) { return index >= 0 && index <= 2; }

}  // namespace

const std::array<QString, TabPage::areaCount> &TabPage::labels() {
    static const std::array<QString, areaCount> names = {QStringLiteral("首页"), QStringLiteral("案件"),
                                                         QStringLiteral("通讯录"), QStringLiteral("消息"),
                                                         QStringLiteral("我的")};
    return names;
}

TabPage::TabPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)), tabModel_(new TabModel()), areas_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("tabPage"));
    tabModel_->setParent(this);
    tabModel_->setOnPageChanged([this](int index) { onPageChanged(index); });
    for (int index = 0; index < areaCount; ++index) {
        auto *stack = new PageStack(areas_);
        stack->setObjectName(QStringLiteral("areaStack%1").arg(index));
        const auto companies = reloadsOrganizations(index) ? dependencies_.companies : nullptr;
        QWidget *page = index == 3 ? static_cast<QWidget *>(new MessagePage(dependencies_.unread, *dependencies_.messages))
                                   : new AreaPage(labels().at(size_t(index)), companies);
        stack->push(page, PageStack::Transition::none);
        areas_->addWidget(stack);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildSideBar());
    layout->addWidget(areas_, 1);

    // Start: the logout listener, the unread counter and the realtime socket.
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
    entries_.at(0)->setSelected(true);
    connect(dependencies_.unread.get(), &JPushModel::changed, this,
            [this] { entries_.at(3)->setDot(dependencies_.unread->hasNewMessage()); });
    dependencies_.unread->initJPush();
    openSocket();
}

void TabPage::openSocket() {
    QPointer<TabPage> self(this);
    auto companies = dependencies_.companies;
    auto unread = dependencies_.unread;
    KSocket::instance().init([self, companies, unread](SocketCmd command) {
        if (command == SocketCmd::joinOrgan) {
            companies->loadData();
        }
        if (command == SocketCmd::offline) {
            if (self) {
                self->showSecurityAlert(QStringLiteral("该账号已在其他设备上登录，请重新登录！"));
            }
            return;
        }
        unread->getUnReadMessageCount();
    });
}

TabPage::~TabPage() {
    KSocket::instance().deactivate();
    tabModel_->dispose();
    if (watermark_) {
        delete watermark_;  // it lies over the window, not over this page
    }
}

TabPage *TabPage::create() {
    return new TabPage(Dependencies{UserModel::instance(), CompanySelectModel::instance(), JPushModel::instance(),
                                    &MessageService::instance()});
}

QWidget *TabPage::buildSideBar() {
    auto *bar = new QWidget();
    bar->setObjectName(QStringLiteral("sideBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QStringLiteral("#sideBar { background: white; border-right: 1px solid #EDEDED; }"));
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(15, 35, 15, 15);
    column->setSpacing(15);

    auto *logo = new QLabel(bar);
    QPixmap pixmap(QStringLiteral(":/images/login_logo.png"));
    logo->setPixmap(pixmap);
    logo->setScaledContents(true);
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

    for (int index = 0; index < areaCount; ++index) {
        entries_.at(size_t(index)) =
            new SideBarEntry(labels().at(size_t(index)), icons.at(size_t(index)), [this, index] { changeSelectPage(index); }, bar);
        column->addWidget(entries_.at(size_t(index)), 0, Qt::AlignHCenter);
    }
    column->addStretch();

    auto *scroll = new QScrollArea();
    scroll->setWidget(bar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(84 + 30 + 2);
    return scroll;
}

PageStack *TabPage::areaStack(int index) const { return qobject_cast<PageStack *>(areas_->widget(index)); }

void TabPage::changeSelectPage(int index) {
    tabModel_->changeSelectPage(index);
    if (reloadsOrganizations(index)) {
        dependencies_.companies->loadData();
    }
}

void TabPage::onPageChanged(int index) {
    areas_->setCurrentIndex(index);
    for (int i = 0; i < areaCount; ++i) {
        entries_.at(size_t(i))->setSelected(i == index);
    }
    if (watermark_) {
        delete watermark_;  // only one at a time
    }
    if (index == 1) {
        const auto user = SpHelper::getUserInfo();
        const QString text = WatermarkOverlay::textFor(user ? user->employeeName.value_or(QString()) : QString(),
                                                       user ? user->mobile.value_or(QString()) : QString());
        watermark_ = new WatermarkOverlay(text, window());
    }
}

void TabPage::showSecurityAlert(const QString &message) {
    if (alertShowing_) {
        return;
    }
    alertShowing_ = true;
    CenterAlert::Options options;
    options.title = QStringLiteral("账户安全提示");
    options.content = message;
    options.confirmText = QStringLiteral("知道了");
    options.dismissible = false;
    QPointer<TabPage> self(this);
    options.confirmCallback = [self] {
        if (self) {
            self->alertShowing_ = false;
            self->logout();
        }
    };
    CenterAlert::show(this, options);
}

void TabPage::logout() {
    if (alertShowing_) {
        return;  // the alert logs out when it closes
    }
    dependencies_.companies->reset();
    dependencies_.unread->clearMsgNum();
    dependencies_.userModel->clearUser();
    Navigator::pushNamedAndRemoveAll(this, QStringLiteral("login"));
}
