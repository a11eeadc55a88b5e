/*
 * Assembles the home area: a top bar with the organization chip over a scroll area. The scroll
 * area holds the achievements panel, an organization row of income and notice cards, the case
 * statistics panel and the news card. A QStackedWidget swaps that content for a busy or error view
 * according to HomeModel's state. Each HomeModel change redraws the state and both panels and
 * rebuilds the organization row, and a change in the organization list rebuilds the row and
 * reloads HomeModel. Reloads also come from the home tab becoming current, a wheel pull past the
 * top, or F5; a version check runs once after a delay.
 */
#include "ui/pages/home/home_page.h"

#include "ui/components/clickable_widget.h"
#include "ui/components/elided_label.h"
#include "ui/components/organization_chip.h"
#include "ui/components/refresh_list_view.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/home/achievements_panel.h"
#include "ui/pages/home/case_statistics_panel.h"
#include "ui/pages/session/update_dialog.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_state_busy_view.h"
#include "ui/view_state/view_state_view.h"
#include "util/string_utils.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// An empty objectName leaves the label unnamed; the text styling comes from Theme.
QLabel *styledLabel(const QString &text, const QString &objectName, int pixelSize, const QColor &color,
                    bool bold = false) {
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    Theme::styleText(label, pixelSize, color, bold);
    return label;
}

// The "#name" selector limits the background and radius to this widget, so its child labels don't
// repeat them; WA_StyledBackground makes a plain QWidget paint them.
QWidget *card(const QString &objectName, const QString &background) {
    auto *widget = new QWidget();
    widget->setObjectName(objectName);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; }").arg(objectName, background));
    return widget;
}

// The device pixel ratio is passed on with the 14×14 size, so the icon is rendered for the screen
// it is shown on.
QLabel *arrow(const QColor &color, qreal ratio) {
    auto *label = new QLabel();
    label->setPixmap(
        AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14), color, ratio));
    return label;
}

// A card's title with, at the right, what a click on it does and an arrow.
ClickableWidget *cardHeader(const QString &objectName, const QString &title, const QString &action, qreal ratio) {
    auto *header = new ClickableWidget();
    header->setObjectName(objectName);
    header->setAccessibleName(title);
    header->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(styledLabel(title, QString(), 16, Theme::black(), true));
    layout->addStretch();
    layout->addWidget(styledLabel(action, QString(), 13, Theme::mutedText()));
    layout->addWidget(arrow(Theme::mutedText(), ratio));
    return header;
}

}  // namespace

// The initializers run in declaration order, so companies_ already holds the moved pointer when
// HomeModel is made from it.
HomePage::HomePage(std::shared_ptr<CompanySelectModel> companies, TabModel *tabModel, HomeModel::Services services,
                   QWidget *parent)
    : QWidget(parent), companies_(std::move(companies)), tabModel_(tabModel),
      model_(std::make_shared<HomeModel>(companies_, services)), stack_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("homePage"));
    // StrongFocus lets the page take keyboard focus, which keyPressEvent needs to see F5.
    setFocusPolicy(Qt::StrongFocus);
    Theme::fillBackground(this, Theme::areaBackground());
    content_ = buildContent();
    stack_->addWidget(content_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);

    // Every model change runs showModel, which redraws the state, both panels and the organization
    // row.
    connect(model_.get(), &BaseModel::changed, this, &HomePage::showModel);
    // A new organization list rebuilds the income and notice row at once, then reloads the home
    // figures for it.
    connect(companies_.get(), &BaseModel::changed, this, [this] {
        showOrganizationRow();
        model_->initData();
    });
    if (tabModel_) {
        // The listener id is kept so the destructor can remove exactly this listener.
        tabListener_ = tabModel_->addPageChangedListener([this](int index) { onTabChanged(index); });
    }
    // Draws the model's current state once, before the first load starts.
    showModel();
    // The frame is built right after the organizations were loaded for the signed-in user; the page
    // loads them again whenever it becomes current.
    model_->initData();
    // versionCheckDelayMs is a writable static; because this page is the timer's context, the
    // timer doesn't fire after the page is destroyed.
    QTimer::singleShot(versionCheckDelayMs, this, &HomePage::checkVersion);
}

HomePage::~HomePage() {
    // tabModel_ is a QPointer and becomes null if the TabModel goes first, so the listener is
    // removed only from a live model.
    if (tabModel_) {
        tabModel_->removePageChangedListener(tabListener_);
    }
    // companies_ is shared and may outlive the page, so its signals are cut before the model is
    // disposed.
    disconnect(companies_.get(), nullptr, this, nullptr);
    model_->dispose();
}

QWidget *HomePage::buildTopBar() {
    auto *bar = new QWidget();
    bar->setObjectName(QStringLiteral("homeTopBar"));
    Theme::fillBackground(bar, Qt::white,
                          QStringLiteral("border-bottom: 1px solid %1;").arg(Theme::css(Theme::divider())));
    bar->setFixedHeight(56);
    chip_ = new OrganizationChip(companies_, bar);
    chip_->setObjectName(QStringLiteral("homeOrganizationChip"));
    // Organizations are joined in the address book.
    chip_->setActionWithoutOrganizations([this] {
        if (tabModel_) {
            tabModel_->changeSelectPage(rootTabIndex(RootTab::addressList));
        }
    });
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(styledLabel(QStringLiteral("首页"), QStringLiteral("homeTitle"), 17, Qt::black, true));
    layout->addStretch();
    layout->addWidget(chip_);
    return bar;
}

QWidget *HomePage::buildContent() {
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("homeColumn"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(20, 12, 20, 20);
    columnLayout->setSpacing(16);
    // Created with the refreshing text and hidden; pullToRefresh shows it for as long as a reload
    // lasts.
    refreshHeader_ = styledLabel(RefreshListView::headerText(RefreshController::Header::refreshing),
                                 QStringLiteral("homeRefreshHeader"), 13, Theme::mutedText());
    refreshHeader_->setAlignment(Qt::AlignCenter);
    refreshHeader_->hide();
    achievements_ = new AchievementsPanel();
    // An empty slot between the achievements and the statistics; showOrganizationRow adds each new
    // row here.
    organizationRowHolder_ = new QVBoxLayout();
    organizationRowHolder_->setContentsMargins(0, 0, 0, 0);
    // A click on a group row opens the case page with that group's code; with no TabModel the
    // click does nothing.
    statistics_ = new CaseStatisticsPanel([this](CaseStatus group) {
        if (tabModel_) {
            tabModel_->showCasePage(caseStatusCode(group));
        }
    });
    // The panels keep their own height; the room left stays below them.
    achievements_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    statistics_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    columnLayout->addWidget(refreshHeader_);
    columnLayout->addWidget(achievements_);
    columnLayout->addLayout(organizationRowHolder_);
    columnLayout->addWidget(statistics_);
    newsCard_ = buildNewsCard();
    columnLayout->addWidget(newsCard_);
    // The final stretch takes the spare height, so the cards stay at the top of the column.
    columnLayout->addStretch();

    scroll_ = new QScrollArea();
    scroll_->setObjectName(QStringLiteral("homeScroll"));
    // widgetResizable makes the column follow the viewport's width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(column);
    // The filter lets eventFilter see the viewport's wheel events for the pull gesture.
    scroll_->viewport()->installEventFilter(this);
    Theme::fillBackground(column, Theme::areaBackground());

    auto *content = new QWidget();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar());
    layout->addWidget(scroll_, 1);
    return content;
}

QWidget *HomePage::buildIncomeCard() {
    auto *income = card(QStringLiteral("incomeCard"), Theme::css(Theme::brand()));
    // The figures are read when the card is built; later figures appear only when
    // showOrganizationRow builds the card again.
    const auto &figures = model_->performance();
    auto *layout = new QVBoxLayout(income);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    layout->addWidget(styledLabel(QStringLiteral("收益统计"), QStringLiteral("incomeTitle"), 16, Qt::white, true));
    layout->addWidget(styledLabel(QStringLiteral("本月补贴额"), QString(), 13, Qt::white));
    // Without figures, both allowances are formatted from 0.0.
    layout->addWidget(styledLabel(StringUtils::formatAmount(figures ? figures->allowance : 0.0),
                                  QStringLiteral("allowance"), 20, Qt::white, true));
    layout->addWidget(styledLabel(QStringLiteral("累计补贴额"), QString(), 13, Qt::white));
    layout->addWidget(styledLabel(StringUtils::formatAmount(figures ? figures->totalAllowance : 0.0),
                                  QStringLiteral("totalAllowance"), 20, Qt::white, true));
    layout->addStretch();
    return income;
}

QWidget *HomePage::buildNoticeCard() {
    auto *notices = card(QStringLiteral("noticeCard"), QStringLiteral("white"));
    auto *header = cardHeader(QStringLiteral("noticeHeader"), QStringLiteral("消息通知"), QStringLiteral("详情"),
                              devicePixelRatioF());
    connect(header, &ClickableWidget::clicked, this, [this] {
        if (tabModel_) {
            tabModel_->changeSelectPage(rootTabIndex(RootTab::message));
        }
    });
    auto *layout = new QVBoxLayout(notices);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(header);
    // One row for each notice the model holds; no limit is applied here.
    for (const MessageInfo &notice : model_->notices()) {
        layout->addWidget(noticeRow(notice));
    }
    // With no notices, the empty view takes the place of the rows.
    if (model_->notices().isEmpty()) {
        auto *empty = ViewStateView::empty(QStringLiteral("暂无通知"), QStringLiteral("assets/images/暂无通知.svg"));
        empty->setObjectName(QStringLiteral("noticeEmpty"));
        layout->addWidget(empty);
    }
    layout->addStretch();
    return notices;
}

QWidget *HomePage::noticeRow(const MessageInfo &notice) {
    auto *row = new QWidget();
    row->setObjectName(QStringLiteral("noticeRow"));
    // The border, radius and padding are appended to the existing style sheet, so the text styling
    // already set is kept.
    auto *tag = styledLabel(getMessageCommandDesc(notice.command), QStringLiteral("noticeTag"), 11, Theme::brand());
    tag->setStyleSheet(
        tag->styleSheet() +
        QStringLiteral(" border: 1px solid %1; border-radius: 3px; padding: 1px 4px;").arg(Theme::css(Theme::brand())));
    // The title takes the width the tag leaves (stretch 1).
    auto *title = new ElidedLabel(notice.title(), row);
    title->setObjectName(QStringLiteral("noticeTitle"));
    Theme::styleText(title, 14, Theme::black());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(tag);
    layout->addWidget(title, 1);
    return row;
}

// "热门资讯" is one entry: the whole card opens the news page.
QWidget *HomePage::buildNewsCard() {
    auto *news = card(QStringLiteral("newsCard"), QStringLiteral("white"));
    auto *entry = cardHeader(QStringLiteral("newsEntry"), QStringLiteral("热门资讯"), QStringLiteral("更多"),
                             devicePixelRatioF());
    // The header's margins serve as the card's padding while the card layout has none, so the
    // whole card surface is the clickable entry.
    entry->layout()->setContentsMargins(20, 16, 20, 16);
    connect(entry, &ClickableWidget::clicked, this,
            [this] { Navigator::pushNamed(this, QStringLiteral("newsList")); });
    auto *layout = new QVBoxLayout(news);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entry);
    return news;
}

// The state goes first so the stack shows either the content or a state view; both panels then
// read the same performance value.
void HomePage::showModel() {
    showState();
    achievements_->showFigures(model_->performance());
    statistics_->showFigures(model_->performance());
    showOrganizationRow();
}

void HomePage::showState() {
    // deleteLater defers the old view's deletion until control returns to the event loop.
    if (stateView_) {
        stack_->removeWidget(stateView_);
        stateView_->deleteLater();
        stateView_ = nullptr;
    }
    if (model_->isBusy()) {
        stateView_ = new ViewStateBusyView(stack_);
    } else if (model_->isError() && !model_->noticesLoaded()) {
        stateView_ = ViewStateView::error(
            model_->viewStateError(), [this] { model_->initData(); }, stack_);
    } else {
        // When the model is neither busy nor in a covering error, the content shows and no state
        // view is added.
        stack_->setCurrentWidget(content_);
        return;
    }
    stack_->addWidget(stateView_);
    stack_->setCurrentWidget(stateView_);
}

// The two cards appear only for a member of an organization; they are built again on every change.
void HomePage::showOrganizationRow() {
    // The old row is hidden at once, so it takes no room while its deletion waits.
    if (organizationRow_) {
        organizationRow_->hide();
        organizationRow_->deleteLater();
        organizationRow_ = nullptr;
    }
    // Without organizations no row is built at all.
    if (companies_->companies().isEmpty()) {
        return;
    }
    organizationRow_ = new QWidget();
    organizationRow_->setObjectName(QStringLiteral("organizationRow"));
    auto *layout = new QHBoxLayout(organizationRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(buildIncomeCard(), 1);
    layout->addWidget(buildNoticeCard(), 2);
    organizationRowHolder_->addWidget(organizationRow_);
}

void HomePage::onTabChanged(int index) {
    // Only the home tab's index triggers a reload; other tab changes are ignored.
    if (index == rootTabIndex(RootTab::home)) {
        model_->reload();
    }
}

void HomePage::checkVersion() {
    // An empty result shows nothing; the callback runs only while this page, its context, exists.
    QCoro::connect(model_->checkNewVersion(), this, [this](const std::optional<AppRemoteVersionInfo> &info) {
        if (info) {
            UpdateDialog::show(this, *info);
        }
    });
}

void HomePage::pullToRefresh() {
    // refreshing_ refuses a second pull until the current reload finishes.
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    refreshHeader_->show();
    // When the reload ends, the header hides and refreshed is emitted.
    QCoro::connect(model_->reload(), this, [this] {
        refreshing_ = false;
        refreshHeader_->hide();
        Q_EMIT refreshed();
    });
}

bool HomePage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        // angleDelta().y() is positive when the wheel turns upward, and a standard notch is 120,
        // so wheelPullDistance 240 is two notches.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        const bool atTop = scroll_->verticalScrollBar()->value() == scroll_->verticalScrollBar()->minimum();
        // Only upward turns at the top add up; any other wheel event resets the count. At the top,
        // 120 then 120 reaches 240 and refreshes, while 120 then −120 resets to 0.
        pulled_ = delta > 0 && atTop ? pulled_ + delta : 0;
        if (pulled_ >= wheelPullDistance) {
            pulled_ = 0;
            pullToRefresh();
        }
    }
    // The event is passed on, so the scroll area still scrolls normally.
    return QWidget::eventFilter(watched, event);
}

void HomePage::keyPressEvent(QKeyEvent *event) {
    // F5 starts the same refresh as a pull; other keys get the base handling.
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
