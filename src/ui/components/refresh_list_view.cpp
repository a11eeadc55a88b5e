/*
 * A list with a pull-to-refresh header and a load-more footer, driven by a RefreshController.
 * bind() supplies the controller and both callbacks; showController() copies the controller's
 * header and footer states into the labels whenever it changes. A refresh starts on an upward
 * wheel at the top, a downward drag from the top, or F5. Loading more starts at the bottom of the
 * scroll, on a click on the failed footer, or by itself through fillView() while the rows don't
 * fill the view. Every trigger checks loading() first, and scheduleFill() merges requests into one
 * zero-delay timer.
 */
#include "ui/components/refresh_list_view.h"

#include "ui/style/theme.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// One look for header and footer: 40 high, centred, 13-point secondary text on a transparent
// background.
QLabel *stateLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(40);
    label->setFont(Theme::font(13));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::secondaryText())));
    return label;
}

// The plain list of rows that most pages use.
QListView *createListView(QWidget *parent) {
    auto *list = new QListView(parent);
    list->setObjectName(QStringLiteral("refreshList"));
    // Rows may differ in height, so each row is measured on its own.
    list->setUniformItemSizes(false);
    list->setResizeMode(QListView::Adjust);  // rows that wrap take their new height
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; }"
                                       "QListView::item { padding: 10px 16px; border-bottom: 1px solid #EDEDED; }"
                                       "QListView::item:hover { background: #F7F7F7; }"));
    return list;
}

}  // namespace

// A view passed in replaces the default list; setParent() below adopts it. listView() then returns
// null unless that view is a QListView.
RefreshListView::RefreshListView(QWidget *parent, QAbstractItemView *view)
    : QWidget(parent), header_(stateLabel(this, QStringLiteral("refreshHeader"))),
      list_(view ? view : createListView(this)), footer_(stateLabel(this, QStringLiteral("refreshFooter"))) {
    setObjectName(QStringLiteral("refreshListView"));
    list_->setParent(this);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setMouseTracking(true);
    // Wheel and mouse events arrive at the viewport, not at the view, so the filter sits there.
    list_->viewport()->installEventFilter(this);
    header_->hide();
    footer_->hide();
    // The footer's filter catches a click on the failed footer to retry.
    footer_->installEventFilter(this);
    footer_->setCursor(Qt::PointingHandCursor);
    // Each scroll checks for the bottom; a range change can make the footer visible or hidden.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, &RefreshListView::checkEnd);
    connect(list_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &RefreshListView::showController);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    layout->addWidget(footer_);
    // Strong focus lets this widget take the keyboard focus, so F5 reaches keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
}

QListView *RefreshListView::listView() const { return qobject_cast<QListView *>(list_); }

void RefreshListView::setModel(QAbstractItemModel *model) {
    list_->setModel(model);
    // New rows or a reset may still leave the view underfilled, so a fill check follows.
    connect(model, &QAbstractItemModel::rowsInserted, this, &RefreshListView::scheduleFill);
    connect(model, &QAbstractItemModel::modelReset, this, &RefreshListView::scheduleFill);
}

void RefreshListView::setItemDelegate(QAbstractItemDelegate *delegate) { list_->setItemDelegate(delegate); }

// Nothing refreshes or loads until this runs: every trigger checks controller_. The controller is
// not owned here.
void RefreshListView::bind(RefreshController *controller, std::function<void()> onRefresh,
                           std::function<void()> onLoadMore) {
    controller_ = controller;
    onRefresh_ = std::move(onRefresh);
    onLoadMore_ = std::move(onLoadMore);
    connect(controller, &RefreshController::changed, this, &RefreshListView::showController);
    showController();
}

QString RefreshListView::headerText(RefreshController::Header state) {
    switch (state) {
    case RefreshController::Header::idle:
        return QStringLiteral("下拉刷新");
    case RefreshController::Header::refreshing:
        return QStringLiteral("正在刷新...");
    case RefreshController::Header::completed:
        return QStringLiteral("刷新完成");
    case RefreshController::Header::failed:
        return QStringLiteral("刷新失败");
    }
    // Reached only by a value outside the listed states.
    return QString();
}

QString RefreshListView::footerText(RefreshController::Footer state) {
    switch (state) {
    case RefreshController::Footer::idle:
        return QStringLiteral("上拉加载更多");
    case RefreshController::Footer::loading:
        return QStringLiteral("正在加载...");
    case RefreshController::Footer::noMore:
        return QStringLiteral("没有更多数据了");
    case RefreshController::Footer::failed:
        return QStringLiteral("加载失败，点击重试");
    }
    return QString();
}

// True while a refresh or a page load runs; every trigger checks it so two never overlap.
bool RefreshListView::loading() const {
    return controller_ && (controller_->header() == RefreshController::Header::refreshing ||
                           controller_->footer() == RefreshController::Footer::loading);
}

// A maximum above 0 means the rows are taller than the viewport.
bool RefreshListView::contentFillsView() const { return list_->verticalScrollBar()->maximum() > 0; }

void RefreshListView::showController() {
    if (!controller_) {
        return;
    }
    const auto header = controller_->header();
    header_->setText(headerText(header));
    // "刷新完成" answers a pull; a load the page started (the first one, a reload on return) ends quietly.
    const bool quietEnd = header == RefreshController::Header::completed && !userPulled_;
    // Idle hides the header; completed shows it only after a pull.
    header_->setVisible(!quietEnd && (header == RefreshController::Header::refreshing ||
                                      header == RefreshController::Header::completed ||
                                      header == RefreshController::Header::failed));
    if (header == RefreshController::Header::completed || header == RefreshController::Header::failed) {
        // Cleared here so the next completion without a pull stays quiet.
        userPulled_ = false;
        // The result stays readable for a moment, then the header folds away.
        QTimer::singleShot(800, this, [this, header] {
            if (controller_ && controller_->header() == header) {
                header_->hide();
            }
        });
    }
    const auto footer = controller_->footer();
    footer_->setText(footerText(footer));
    // Shown when the list can scroll, or while loading or failed; on a short list an idle or
    // finished footer stays hidden.
    footer_->setVisible(contentFillsView() || footer == RefreshController::Footer::loading ||
                        footer == RefreshController::Footer::failed);
    // A state change such as a return to idle may allow a further fill.
    scheduleFill();
}

// After the view has laid out its rows (item views do that on the next turn of the event loop).
void RefreshListView::scheduleFill() {
    // The flag folds every trigger in one event-loop turn into a single fillView().
    if (fillScheduled_) {
        return;
    }
    fillScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        fillScheduled_ = false;
        fillView();
    });
}

void RefreshListView::fillView() {
    // Runs only with an idle footer, a visible widget and at least one row, so an exhausted or
    // failed list and an empty model load nothing on their own.
    if (!controller_ || loading() || !onLoadMore_ || !isVisible() || !list_->model() ||
        list_->model()->rowCount() == 0 || controller_->footer() != RefreshController::Footer::idle) {
        return;
    }
    if (contentFillsView()) {
        return;
    }
    // Forces the layout now so the scroll range counts the newest rows before deciding.
    list_->doItemsLayout();  // the range may not have caught up with the latest rows yet
    if (!contentFillsView()) {
        // Example: three 50-high rows in a 400-high view give maximum 0, so another page loads;
        // its inserted rows schedule the next check, until the list scrolls or the footer leaves
        // idle.
        loadMore();
    }
}

void RefreshListView::loadMore() {
    // The controller is marked first, then the page's callback runs.
    controller_->beginLoading();
    onLoadMore_();
}

void RefreshListView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    scheduleFill();  // a taller window may show every row loaded so far
}

void RefreshListView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    scheduleFill();
}

void RefreshListView::pullToRefresh() {
    if (!controller_ || loading() || !onRefresh_) {
        return;
    }
    // Marks this refresh as a pull, so showController() shows its completion.
    userPulled_ = true;
    controller_->beginRefresh();
    onRefresh_();
}

void RefreshListView::checkEnd() {
    if (!controller_ || loading() || !onLoadMore_ || !contentFillsView()) {
        return;
    }
    QScrollBar *bar = list_->verticalScrollBar();
    // At the end of the scroll and idle: each scroll past this point starts one load.
    if (bar->value() >= bar->maximum() && controller_->footer() == RefreshController::Footer::idle) {
        loadMore();
    }
}

bool RefreshListView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == footer_ && event->type() == QEvent::MouseButtonRelease && controller_ &&
        controller_->footer() == RefreshController::Footer::failed && onLoadMore_) {
        loadMore();
        // The release is consumed, so the footer does nothing else with it.
        return true;
    }
    if (watched != list_->viewport()) {
        return QWidget::eventFilter(watched, event);
    }
    // Read before the event is handled, and used by every case below.
    const bool atTop = list_->verticalScrollBar()->value() <= list_->verticalScrollBar()->minimum();
    switch (event->type()) {
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        // Upward wheel turns at the top add up; any other wheel event starts the count again from
        // 0.
        pulled_ = (atTop && delta > 0) ? pulled_ + delta : 0;
        if (pulled_ >= pullDistance) {
            pulled_ = 0;
            pullToRefresh();
        }
        if (!atTop || delta < 0) {
            // Deferred to the next event-loop turn, after the list has scrolled by this wheel
            // event.
            QTimer::singleShot(0, this, &RefreshListView::checkEnd);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // A drag counts only when it starts at the top; -1 means no drag.
        dragStartY_ = atTop ? int(static_cast<QMouseEvent *>(event)->position().y()) : -1;
        break;
    case QEvent::MouseMove:
        // More than 80 pixels down starts one refresh; clearing the start stops repeats within the
        // same drag.
        if (dragStartY_ >= 0 && static_cast<QMouseEvent *>(event)->position().y() - dragStartY_ > 80) {
            dragStartY_ = -1;
            pullToRefresh();
        }
        break;
    case QEvent::MouseButtonRelease:
        dragStartY_ = -1;
        break;
    default:
        break;
    }
    // The event is not consumed, so the list still scrolls and handles clicks.
    return QWidget::eventFilter(watched, event);
}

void RefreshListView::keyPressEvent(QKeyEvent *event) {
    // F5 refreshes like a pull, under the same checks, and is not passed on.
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}
