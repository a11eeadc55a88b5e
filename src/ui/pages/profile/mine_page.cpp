/*
 * Assembles the mine tab: a stack that shows an empty page when nobody is signed in and the
 * content otherwise. The content is a title bar, a hidden refresh header, a top band with the
 * personal and bill cards, and the menu beside its panels. MineModel's figures are reloaded on
 * construction, on the amount-changed event, when the root tabs switch to mine, and on a pull,
 * while user changes redo the stack choice and the menu. panelFor builds panels on first use and
 * caches them in panelPages_ by entry index, and the destructor removes the listeners the
 * constructor added before disposing of the model.
 */
#include "ui/pages/profile/mine_page.h"

#include "manager/event_bus.h"
#include "model/entity/profile/certification_status.h"
#include "model/entity/profile/e_cert_status.h"
#include "net/service/expenditure_service.h"
#include "ui/components/file/picture_memory_cache.h"
#include "ui/components/refresh_list_view.h"
#include "ui/components/v_divider.h"
#include "ui/components/wheel_pull.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/bank_card/bank_card_page.h"
#include "ui/pages/profile/bill_card.h"
#include "ui/components/coming_soon_panel.h"
#include "ui/pages/profile/mine_menu.h"
#include "ui/pages/profile/person_info_page.h"
#include "ui/pages/profile/personal_info_card.h"
#include "ui/pages/profile/qualification_window.h"
#include "ui/pages/settings/system_setting_page.h"
#include "ui/style/theme.h"
#include "view_model/profile/info_model.h"
#include "view_model/profile/mine_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"
#include "view_model/settings/system_settings_model.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Flex given to the personal-info and cash-out side windows.
constexpr double sideWindowFlex = 2.2;

}  // namespace

MinePage::MinePage(std::shared_ptr<UserModel> userModel, std::shared_ptr<CompanySelectModel> companies,
                   TabModel *tabModel, Services services, QWidget *parent)
    : QWidget(parent), userModel_(std::move(userModel)), companies_(std::move(companies)), tabModel_(tabModel),
      services_(services), model_(std::make_shared<MineModel>(services.expenditure)),
      signedIn_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("minePage"));
    setFocusPolicy(Qt::StrongFocus);
    Theme::fillBackground(this, Theme::areaBackground());
    auto *content = new QWidget(signedIn_);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(buildTitleBar());
    refreshHeader_ = new QLabel(RefreshListView::headerText(RefreshController::Header::refreshing), content);
    refreshHeader_->setObjectName(QStringLiteral("mineRefreshHeader"));
    refreshHeader_->setAlignment(Qt::AlignCenter);
    Theme::styleText(refreshHeader_, 13, Theme::mutedText());
    refreshHeader_->hide();
    contentLayout->addWidget(refreshHeader_);
    contentLayout->addWidget(buildTopBand());
    contentLayout->addWidget(buildMenuArea(), 1);
    // Index 0 of signedIn_; the content becomes index 1, matching showSignedIn.
    signedIn_->addWidget(new QWidget(signedIn_));  // nobody signed in: nothing
    signedIn_->addWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(signedIn_);

    // A changed user can switch the sign-in state and changes the menu subtitles, so both are
    // redone.
    connect(userModel_.get(), &BaseModel::changed, this, [this] {
        showSignedIn();
        showMenu();
    });
    // Any amount change reported on the bus reloads the bill figures; the payload is ignored.
    EventBus::instance().addListener(EventBus::amountChanged,
                                     [this](const std::optional<QString> &) { model_->initData(); });
    if (tabModel_) {
        // Reloads the figures each time the mine tab becomes the current page and ignores the
        // other tabs.
        tabListener_ = tabModel_->addPageChangedListener([this](int index) {
            if (index == rootTabIndex(RootTab::mine)) {
                model_->initData();
            }
        });
    }
    showSignedIn();
    showMenu();
    // Runs after showMenu has built the rows, so setSelected finds them and the eCertificate panel
    // is created and shown.
    selectEntry(eCertificate);
    userModel_->refreshUser();
    model_->initData();
}

// The listeners are removed first because their lambdas capture this; the model is disposed of
// last.
MinePage::~MinePage() {
    EventBus::instance().removeListener(EventBus::amountChanged);
    if (tabModel_) {
        tabModel_->removePageChangedListener(tabListener_);
    }
    disconnect(userModel_.get(), nullptr, this, nullptr);
    model_->dispose();
}

QWidget *MinePage::buildTitleBar() {
    auto *bar = new QWidget();
    bar->setObjectName(QStringLiteral("mineTitleBar"));
    Theme::fillBackground(bar, Qt::white,
                          QStringLiteral("border-bottom: 1px solid %1;").arg(Theme::css(Theme::divider())));
    bar->setFixedHeight(56);
    auto *title = new QLabel(QStringLiteral("我的"), bar);
    title->setObjectName(QStringLiteral("mineTitle"));
    Theme::styleText(title, 17, Qt::black, true);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    return bar;
}

QWidget *MinePage::buildTopBand() {
    topBand_ = new QWidget();
    topBand_->setObjectName(QStringLiteral("mineTopBand"));
    topBand_->setFixedHeight(topBandHeight);
    // Turning the wheel up over the top band pulls the page down.
    connect(new WheelPull(topBand_), &WheelPull::pulled, this, [this] { pullToRefresh(); });
    personalCard_ = new PersonalInfoCard(
        userModel_, companies_, [this] { openPersonInfo(); }, topBand_);
    billCard_ = new BillCard(
        model_, [this](BillCard::Target target) { openCashOut(int(target)); }, topBand_);
    auto *layout = new QHBoxLayout(topBand_);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(16);
    layout->addWidget(personalCard_, 1);
    layout->addWidget(billCard_, 1);
    return topBand_;
}

QWidget *MinePage::buildMenuArea() {
    auto *area = new QWidget();
    area->setObjectName(QStringLiteral("mineMenuArea"));
    Theme::fillBackground(area, Qt::white);
    menu_ = new MineMenu(area);
    connect(menu_, &MineMenu::tapped, this, &MinePage::onMenuTapped);
    panels_ = new QStackedWidget(area);
    // One empty slot per entry, so panelFor can test and fill a slot by entry index.
    for (int index = 0; index < entryCount; ++index) {
        panelPages_.append(nullptr);
    }
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menu_);
    layout->addWidget(new VDivider(area, Theme::divider(), 1, 0));
    layout->addWidget(panels_, 1);
    return area;
}

void MinePage::showSignedIn() { signedIn_->setCurrentIndex(userModel_->isLogin() ? 1 : 0); }

// Passes selected_ so that rebuilding the rows keeps the highlight. Without a user both status
// strings are empty, and the two subtitles are derived from those empty values.
void MinePage::showMenu() {
    const std::optional<UserInfo> &user = userModel_->user();
    const QString certStatus = user ? user->certStatus : QString();
    const QString certification = user ? user->certificationStatus : QString();
    menu_->setEntries(
        {{QStringLiteral("电子证书"), QStringLiteral("assets/images/icon_mine_item_ecert.svg"),
          eCertStatusLabel(certStatus)},
         {QStringLiteral("资质认证"), QStringLiteral("assets/images/icon_mine_item_cert.svg"),
          certificationSubtitle(certificationStatusOf(certification))},
         {QStringLiteral("机构账单"), QStringLiteral("assets/images/icon_mine_item_organ.svg"), QString()},
         {QStringLiteral("银行卡管理"), QStringLiteral("assets/images/icon_mine_item_bank.svg"), QString()},
         {QStringLiteral("系统设置"), QStringLiteral("assets/images/icon_mine_item_settings.svg"), QString()}},
        selected_);
}

// Panels are made when first shown, and then live with the page.
QWidget *MinePage::panelFor(int index) {
    // A cached panel is reused, so a page such as the bank cards keeps its state across menu
    // switches.
    if (panelPages_.at(index)) {
        return panelPages_.at(index);
    }
    QWidget *panel = nullptr;
    if (index == bankCards) {
        // Also kept in bankCardPage_, so pullToRefresh can reload it.
        bankCardPage_ = new BankCardPage(services_.bankCards, services_.addresses);
        panel = bankCardPage_;
    } else if (index == settings) {
        // The settings model is given a callback that clears PictureMemoryCache.
        auto settingsModel =
            std::make_shared<SystemSettingsModel>(SystemSettingsModel::Services{services_.users, services_.versions},
                                                  userModel_, [] { PictureMemoryCache::clear(); });
        panel = new SystemSettingPage(settingsModel, SystemSettingPage::Services{services_.users, userModel_});
    } else {
        // Every entry other than bank cards and settings gets a placeholder panel.
        panel = new ComingSoonPanel();
    }
    panelPages_[index] = panel;
    panels_->addWidget(panel);
    return panel;
}

QWidget *MinePage::panel() const { return panels_->currentWidget(); }

BankCardPage *MinePage::bankCardPage() const { return bankCardPage_; }

void MinePage::selectEntry(int index) {
    // Out-of-range indexes and qualification are refused: qualification has no panel of its own
    // and is handled by onMenuTapped.
    if (index < 0 || index >= entryCount || index == qualification) {
        return;
    }
    selected_ = index;
    menu_->setSelected(index);
    panels_->setCurrentWidget(panelFor(index));
}

// "资质认证" opens the qualification flow and leaves the selection as it is.
void MinePage::onMenuTapped(int index) {
    if (index != qualification) {
        selectEntry(index);
        return;
    }
    const std::optional<UserInfo> &user = userModel_->user();
    // Without a user nothing opens, because the window's entry is derived from the user's
    // certification status and real-name flag.
    if (!user) {
        return;
    }
    QualificationWindow::open(this, qualificationEntryFor(user->certificationStatus, user->isRealNameAuthentication));
}

void MinePage::openPersonInfo() {
    auto infoModel = std::make_shared<InfoModel>(services_.users, services_.files, userModel_);
    DialogHelper::showRightWindow(new PersonInfoPage(infoModel, companies_, userModel_), this,
                                  QStringLiteral("个人信息"), sideWindowFlex);
}

// The cash-out pages come with the cash-out area.
void MinePage::openCashOut(int target) {
    // titles.value gives an empty title for an index outside the three; target 1 gives "审核中".
    static const QStringList titles{QStringLiteral("提现申请"), QStringLiteral("审核中"), QStringLiteral("累计提现")};
    DialogHelper::showRightWindow(new ComingSoonPanel(), this, titles.value(target), sideWindowFlex);
}

QCoro::Task<> MinePage::pullToRefresh() {
    // A second pull or F5 while one is running is ignored until refreshing_ is cleared at the end.
    if (refreshing_) {
        co_return;
    }
    refreshing_ = true;
    refreshHeader_->show();
    QPointer<MinePage> self(this);
    // Holding the model in a local keeps it alive across the await even if the page is destroyed;
    // self then tells whether the page still exists before any member is touched.
    const std::shared_ptr<MineModel> model = model_;
    userModel_->refreshUser();
    co_await model->initData();
    if (!self) {
        co_return;
    }
    // The bank card list is reloaded only when its panel is the one selected.
    if (selected_ == bankCards && bankCardPage_) {
        co_await bankCardPage_->reload();
        if (!self) {
            co_return;
        }
    }
    refreshing_ = false;
    refreshHeader_->hide();
    Q_EMIT refreshed();
}

void MinePage::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F5) {
        // F5 starts the same refresh as the wheel pull; the coroutine is started without being
        // awaited.
        pullToRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
