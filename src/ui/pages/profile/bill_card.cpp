/*
 * Builds the bill card from MineModel's figures: a brand-coloured panel with the animated
 * withdrawable amount and its button, and two clickable tiles for the amounts under review and
 * withdrawn so far. Every clickable part reports only its Target through onOpen_, and the owner
 * decides what opens. showFigures runs once at construction and again on each changed signal of
 * the model.
 */
#include "ui/pages/profile/bill_card.h"

#include "ui/components/animated_number.h"
#include "ui/components/clickable_widget.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"
#include "view_model/profile/mine_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a parentless label styled by the theme; the layout it is added to gives it its parent.
QLabel *text(const QString &content, int size, const QColor &color, bool bold = false) {
    auto *label = new QLabel(content);
    Theme::styleText(label, size, color, bold);
    return label;
}

// Amounts arrive in fen: 12345 fen gives 123.45 yuan.
double yuanOf(qint64 fen) { return double(fen) / 100.0; }

}  // namespace

BillCard::BillCard(std::shared_ptr<MineModel> model, std::function<void(Target)> onOpen, QWidget *parent)
    : QWidget(parent), model_(std::move(model)), onOpen_(std::move(onOpen)) {
    setObjectName(QStringLiteral("billCard"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *tiles = new QHBoxLayout();
    tiles->setSpacing(12);
    inReviewTile_ = buildTile(QStringLiteral("审核中"), QStringLiteral("inReviewTile"), &inReview_, Target::inReview);
    withdrawnTile_ =
        buildTile(QStringLiteral("累计提现"), QStringLiteral("withdrawnTile"), &withdrawn_, Target::withdrawn);
    tiles->addWidget(inReviewTile_, 1);
    tiles->addWidget(withdrawnTile_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 18);
    layout->setSpacing(12);
    layout->addWidget(text(QStringLiteral("我的账单"), 16, Theme::black(), true));
    layout->addWidget(buildPanel(), 1);
    layout->addLayout(tiles);
    connect(model_.get(), &BaseModel::changed, this, &BillCard::showFigures);
    // Fills the labels at once, because the model may already hold figures before it next signals.
    showFigures();
}

QWidget *BillCard::buildPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("withdrawablePanel"));
    Theme::fillBackground(panel, Theme::brand(), QStringLiteral("border-radius: 8px;"));
    withdrawable_ = new AnimatedNumber(
        0.0, [](double yuan) { return StringUtils::formatAmount(yuan); }, panel);
    withdrawable_->setObjectName(QStringLiteral("withdrawableAmount"));
    Theme::styleTextOverPaint(withdrawable_, 26, Qt::white);
    withdrawable_->setFont(Theme::font(26, true));
    withdraw_ = new QPushButton(QStringLiteral("立即提现"), panel);
    withdraw_->setObjectName(QStringLiteral("withdrawButton"));
    withdraw_->setCursor(Qt::PointingHandCursor);
    withdraw_->setFont(Theme::font(14));
    withdraw_->setFixedSize(96, 34);
    withdraw_->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: white; border: none; border-radius: 17px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(Theme::css(Theme::brand()), Theme::css(Theme::pressedFill())));
    // The button opens the same page as Target::apply.
    connect(withdraw_, &QPushButton::clicked, this, [this] { onOpen_(Target::apply); });
    auto *figures = new QVBoxLayout();
    figures->setSpacing(6);
    auto *title = text(QStringLiteral("可提现金额"), 13, Qt::white);
    // Appended rather than replaced, so the theme's font and colour stay; the transparent
    // background lets the panel's brand fill show behind the white title.
    title->setStyleSheet(title->styleSheet() + QStringLiteral(" background: transparent;"));
    figures->addWidget(title);
    figures->addWidget(withdrawable_);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->addLayout(figures, 1);
    layout->addWidget(withdraw_, 0, Qt::AlignVCenter);
    return panel;
}

// Builds one tile and hands its amount label back through amount, so the caller can keep it in
// inReview_ or withdrawn_ for showFigures. A click anywhere on the tile opens target.
QWidget *BillCard::buildTile(const QString &title, const QString &objectName, QLabel **amount, Target target) {
    auto *tile = new ClickableWidget(this);
    tile->setObjectName(objectName);
    tile->setAccessibleName(title);
    tile->setCursor(Qt::PointingHandCursor);
    Theme::fillBackground(tile, Theme::rowHighlight(), QStringLiteral("border-radius: 8px;"));
    auto *arrow = new QLabel(tile);
    arrow->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(12, 12),
                                       Theme::mutedText(), devicePixelRatioF()));
    auto *heading = new QHBoxLayout();
    heading->setSpacing(2);
    heading->addWidget(text(title, 13, Theme::secondaryText()));
    heading->addWidget(arrow);
    heading->addStretch();
    *amount = text(QString(), 16, Theme::black(), true);
    (*amount)->setObjectName(objectName + QStringLiteral("Amount"));
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(4);
    layout->addLayout(heading);
    layout->addWidget(*amount);
    // target is captured by value, so each tile keeps its own page.
    connect(tile, &ClickableWidget::clicked, this, [this, target] { onOpen_(target); });
    return tile;
}

void BillCard::showFigures() {
    // Compares in yuan before setting, so a model change that leaves the withdrawable amount as it
    // is does not call setValue again. The other two figures come from the model as strings and
    // only get "元" appended, e.g. "12.00" becomes "12.00元".
    if (yuanOf(model_->canWithdrawal()) != withdrawable_->value()) {
        withdrawable_->setValue(yuanOf(model_->canWithdrawal()));
    }
    inReview_->setText(model_->inReviewWithdrawal() + QStringLiteral("元"));
    withdrawn_->setText(model_->totalWithdrawal() + QStringLiteral("元"));
}

// Read back from the labels, so they give exactly what is on screen.
QString BillCard::inReviewText() const { return inReview_->text(); }
QString BillCard::withdrawnText() const { return withdrawn_->text(); }
