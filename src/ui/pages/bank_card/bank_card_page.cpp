/*
 * Builds the bank card page, with the "添加银行卡" row above a grid of cards. The grid is fed by a
 * shared BankCardModel through a ListRowModel and the whole-list scaffold. Clicking a card opens
 * its detail, and the event filter turns a click inside a card's unbind area, or Delete, into
 * unbind(), which runs the model's delete behind a progress dialog. The add and detail windows
 * hold only a weak reference to the model and refresh it when they report a change.
 */
#include "ui/pages/bank_card/bank_card_page.h"

#include "ui/components/card_grid_view.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/bank_card/bank_card_add_page.h"
#include "ui/pages/bank_card/bank_card_delegate.h"
#include "ui/pages/bank_card/bank_card_detail_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "ui/view_state/whole_list_scaffold.h"
#include "view_model/bank_card/bank_card_model.h"
#include "view_model/base/list_row_model.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

// Members initialise in declaration order, so model_ exists before rows_ reads it and grid_ exists
// before list_ wraps it; grid_ starts without a parent and is adopted through list_.
BankCardPage::BankCardPage(BankCardService &service, AddressService &addresses, QWidget *parent)
    : QWidget(parent), service_(service), addresses_(addresses), model_(std::make_shared<BankCardModel>(service)),
      rows_(new ListRowModel<BankCardInfo>(model_, &BankCardDelegate::roleData, this)),
      grid_(new CardGridView(BankCardDelegate::unitSize)), list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("bankCardPage"));
    Theme::fillBackground(this, Qt::white);
    grid_->setObjectName(QStringLiteral("bankCardGrid"));
    grid_->setAccessibleName(QStringLiteral("银行卡"));
    // Mouse events reach the viewport, so the filter goes there for releases, while key presses
    // reach the grid itself; eventFilter tells them apart by `watched`.
    grid_->viewport()->installEventFilter(this);
    grid_->installEventFilter(this);
    connect(grid_, &CardGridView::cardOpened, this, &BankCardPage::openCard);
    WholeListSettings settings;
    settings.rows = rows_;
    // The delegate is parented to grid_, so it is deleted with the grid rather than with the
    // settings.
    settings.delegate = new BankCardDelegate(rows_, grid_);
    settings.host.emptyRetries = true;
    // "添加银行卡" stays above the list, its empty view and its error view alike.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(buildAddRow());
    // Stretch factor 1 gives the list all remaining height, while the add row keeps its fixed 52
    // px.
    layout->addWidget(scaffoldWholeList(this, model_, list_, std::move(settings)), 1);
}

BankCardPage::~BankCardPage() = default;

QWidget *BankCardPage::buildAddRow() {
    // add_ has no parent here; the page's layout adopts it when the constructor adds it.
    add_ = new ClickableWidget();
    add_->setObjectName(QStringLiteral("addBankCard"));
    add_->setAccessibleName(QStringLiteral("添加银行卡"));
    add_->setCursor(Qt::PointingHandCursor);
    add_->setFixedHeight(52);
    Theme::fillBackground(add_, Theme::rowHighlight(), QStringLiteral("border-radius: 8px;"));
    auto *icon = new QLabel(add_);
    icon->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_add_btn.svg"), QSize(22, 22), QColor(),
                                      devicePixelRatioF()));
    auto *text = new QLabel(QStringLiteral("添加银行卡"), add_);
    Theme::styleTextOverPaint(text, 15, Theme::black());
    auto *layout = new QHBoxLayout(add_);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(10);
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    connect(add_, &ClickableWidget::clicked, this, &BankCardPage::addCard);
    return add_;
}

QCoro::Task<> BankCardPage::reload() {
    // Copying the shared_ptr keeps the model alive through the suspension even if the page is
    // destroyed while the refresh runs.
    const std::shared_ptr<BankCardModel> model = model_;
    co_await model->refresh();
}

void BankCardPage::openCard(int row) {
    // A row from outside may be stale or out of range, so it is checked against the current row
    // count first.
    if (row < 0 || row >= rows_->rowCount()) {
        return;
    }
    // A weak_ptr lets the detail window outlive the page without keeping the model alive; the
    // model refreshes only when the card was actually unbound.
    const std::weak_ptr<BankCardModel> weak = model_;
    BankCardDetailPage::show(this, rows_->item(row), service_, [weak](bool unbound) {
        if (auto model = weak.lock(); model && unbound) {
            model->refresh();
        }
    });
}

void BankCardPage::addCard() {
    // Same weak capture as openCard; a refresh happens only when the add page reports a card was
    // added.
    const std::weak_ptr<BankCardModel> weak = model_;
    BankCardAddPage::show(this, service_, addresses_, [weak](bool added) {
        if (auto model = weak.lock(); model && added) {
            model->refresh();
        }
    });
}

QCoro::Task<> BankCardPage::unbind(int row) {
    // unbinding_ rejects a second unbind while one is in flight, for example a double Delete
    // press.
    if (unbinding_ || row < 0 || row >= rows_->rowCount()) {
        co_return;
    }
    unbinding_ = true;
    // The QPointer detects that the page was destroyed during the await, so the flag is not
    // written on a dead object.
    QPointer<BankCardPage> self(this);
    // The card id is read before suspending, because the rows can change while the dialog is up.
    QCoro::Task<bool> request = model_->deleteCard(rows_->item(row).id);
    try {
        co_await showProgressDialog(std::move(request));
    } catch (...) {
        // the model has told the failure; nothing may leave this task
    }
    if (self) {
        unbinding_ = false;
    }
}

// A click on "解绑" unbinds instead of opening the card; Delete unbinds the current card.
bool BankCardPage::eventFilter(QObject *watched, QEvent *event) {
    // Only a release inside a valid card's unbind rect counts; the task is started without
    // awaiting, and returning true keeps the grid from handling that release.
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex index = grid_->indexAt(at);
        if (index.isValid() && BankCardDelegate::unbindRect(grid_->visualRect(index)).contains(at)) {
            unbind(index.row());
            return true;
        }
    }
    // Delete acts only when the grid has a current index; otherwise the key passes on to the base
    // filter.
    if (watched == grid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && grid_->currentIndex().isValid()) {
        unbind(grid_->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
