/*
 * Side-window page for picking a bank. The search field and the "查询" button pass keywords to
 * BankOrganChooseModel, and each change signal makes showBanks copy the matching banks' names into
 * a QStringListModel that BankRowDelegate draws. A click or Enter on a row calls choose, which
 * closes the window with the BankOrgan at that row, and show() turns the result into an optional.
 * Row numbers index straight into model_->matching(), so the list must keep matching's order.
 */
#include "ui/pages/bank_card/bank_organ_choose_page.h"

#include "ui/components/common_search_view.h"
#include "ui/components/refresh_list_view.h"
#include "ui/components/titled_page.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "ui/view_state/whole_list_scaffold.h"
#include "view_model/bank_card/bank_organ_choose_model.h"
#include "view_model/base/refresh_controller.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Every row gets this height through sizeHint, whatever its text.
constexpr int rowHeight = 50;

// A bank's name with a divider under every row but the last.
class BankRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override {
        return QSize(option.rect.width(), rowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        painter->save();
        // Hover and keyboard focus both count as current and share the highlight colour.
        const bool current = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
        painter->fillRect(option.rect, current ? Theme::rowHighlight() : QColor(Qt::white));
        painter->setFont(Theme::font(15));
        painter->setPen(Theme::black());
        painter->drawText(option.rect.adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        // Every row except the last gets a 0.8 px divider at the bottom of its rect, inset 16 px
        // on each side.
        if (index.row() + 1 < index.model()->rowCount()) {
            painter->fillRect(
                QRectF(option.rect.left() + 16, option.rect.bottom() - 0.8, option.rect.width() - 32, 0.8),
                Theme::divider());
        }
        painter->restore();
    }
};

}  // namespace

BankOrganChoosePage::BankOrganChoosePage(BankCardService &service, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<BankOrganChooseModel>(service)), rows_(new QStringListModel(this)),
      refresh_(new RefreshController()) {
    // refresh_ is created without a parent in the initialiser list and parented here, so the page
    // deletes it.
    refresh_->setParent(this);
    setObjectName(QStringLiteral("bankOrganChoose"));
    Theme::fillBackground(this, Qt::white);
    ViewModelHost::Settings settings;
    // Both first load and retry call initData(true), so a retry reloads the whole bank list.
    settings.onModelReady = [this] { model_->initData(true); };
    settings.onRetry = [this] { model_->initData(true); };
    settings.emptyRetries = true;
    // buildContent() runs as an argument, before the changed connection; it calls showBanks itself
    // so the initial names appear.
    auto *host = new ViewModelHost(model_, buildContent(), settings, this);
    connect(model_.get(), &BaseModel::changed, this, &BankOrganChoosePage::showBanks);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

BankOrganChoosePage::~BankOrganChoosePage() = default;

OverlayDialog *BankOrganChoosePage::show(QWidget *context, BankCardService &service,
                                         std::function<void(std::optional<BankOrgan>)> chosen) {
    return DialogHelper::showRightWindow(
        new BankOrganChoosePage(service), context, QStringLiteral("选择开户行"), 3.0,
        [chosen = std::move(chosen)](const QVariant &result) {
            // Any result that is not a BankOrgan, such as closing without choosing, reaches the
            // caller as nullopt.
            chosen(result.canConvert<BankOrgan>() ? std::optional(result.value<BankOrgan>()) : std::nullopt);
        });
}

QWidget *BankOrganChoosePage::buildContent() {
    auto *content = new QWidget();
    search_ = new CommonSearchView(
        QStringLiteral("请输入开户行名称"), [this](const QString &keyword) { model_->search(keyword); }, content);
    searchButton_ = new QPushButton(QStringLiteral("查询"), content);
    searchButton_->setObjectName(QStringLiteral("bankSearchButton"));
    searchButton_->setCursor(Qt::PointingHandCursor);
    searchButton_->setFixedSize(64, 34);
    searchButton_->setFont(Theme::font(14));
    searchButton_->setStyleSheet(Theme::filledButtonStyle(4));
    // The button searches with the field's current text, while the search view's own callback
    // passes the keyword it reports.
    connect(searchButton_, &QPushButton::clicked, this, [this] { model_->search(search_->field()->text()); });
    auto *bar = new QHBoxLayout();
    bar->setSpacing(8);
    bar->addWidget(search_, 1);
    bar->addWidget(searchButton_);
    list_ = new RefreshListView();
    list_->setModel(rows_);
    list_->setItemDelegate(new BankRowDelegate(list_));
    QListView *view = list_->listView();
    view->setObjectName(QStringLiteral("bankList"));
    view->setAccessibleName(QStringLiteral("开户行"));
    view->setCursor(Qt::PointingHandCursor);
    view->setMouseTracking(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; border: none; }"));
    view->installEventFilter(this);
    connect(view, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    const std::weak_ptr<BankOrganChooseModel> weak = model_;
    // The pull passes a weak model and guarded pointers so pullWholeList can tell whether the
    // model, controller and page still exist when it finishes.
    list_->bind(refresh_,
                [this, weak] { pullWholeList(weak, QPointer<RefreshController>(refresh_), QPointer<QWidget>(this)); },
                {});
    refresh_->loadNoData();  // every bank comes at once
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(8);
    layout->addLayout(bar);
    layout->addWidget(list_, 1);
    showBanks();
    return content;
}

void BankOrganChoosePage::showBanks() {
    QStringList names;
    for (const BankOrgan &bank : model_->matching()) {
        names.append(bank.bankName);
    }
    // setStringList resets the model, which would drop the current row and scroll position, so it
    // runs only when the names differ.
    if (names != rows_->stringList()) {
        rows_->setStringList(names);
    }
}

QStringList BankOrganChoosePage::shownBanks() const { return rows_->stringList(); }

void BankOrganChoosePage::choose(int row) {
    // The bound is taken from matching(), the same list the bank is read from, so an out-of-range
    // row from a caller is ignored.
    if (row >= 0 && row < model_->matching().size()) {
        TitledPage::close(this, QVariant::fromValue(model_->matching().at(row)));
    }
}

// Enter chooses the current bank, as a click does.
bool BankOrganChoosePage::eventFilter(QObject *watched, QEvent *event) {
    // Return and keypad Enter both choose, and only with a valid current index; returning true
    // consumes the key.
    if (watched == list_->itemView() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->itemView()->currentIndex().isValid()) {
            choose(list_->itemView()->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
