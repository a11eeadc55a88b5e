/*
 * Builds a modal choice sheet on the overlay dialog's card: a list of centred rows, a grey band
 * and a cancel button in a zero-spacing column. Clicking or activating a row finishes the dialog
 * with that row's index, and cancel finishes it with no value. cardGeometry sizes the card from
 * the row count, so it grows with the list until the window's height caps it.
 */
#include "ui/dialog/action_list_dialog.h"

#include "ui/style/theme.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ActionListDialog::ActionListDialog(QWidget *context, const QStringList &items)
    : OverlayDialog(context, true), list_(new QListWidget(card())) {
    setObjectName(QStringLiteral("actionList"));
    card()->setStyleSheet(QStringLiteral("#dialogCard { background: white; border-radius: 8px; }"));
    list_->setObjectName(QStringLiteral("actionListItems"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(Theme::font(13));
    list_->setCursor(Qt::PointingHandCursor);
    list_->setStyleSheet(QStringLiteral("QListWidget { background: white; outline: none; }"
                                        "QListWidget::item { height: 51px; border-bottom: 1px solid %1; color: black; }"
                                        "QListWidget::item:hover, QListWidget::item:selected, QListWidget::item:focus {"
                                        " background: %2; color: black; }")
                             .arg(Theme::css(Theme::divider()), Theme::css(Theme::rowHighlight())));
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, list_);
        item->setTextAlignment(Qt::AlignCenter);
        // The size hint gives each row the rowHeight that cardGeometry multiplies by the number of
        // rows; a width of 0 leaves the width to the list.
        item->setSizeHint(QSize(0, rowHeight));
    }
    // The row that was chosen, by its place: equal texts keep their own indexes.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { finish(list_->row(item)); });
    // Activation covers Enter and, depending on the platform, a click or double-click.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { finish(list_->row(item)); });
    setFocusProxy(list_);  // opened, the sheet takes the keyboard: arrows move, Enter chooses

    auto *band = new QWidget(card());
    band->setFixedHeight(bandHeight);
    band->setObjectName(QStringLiteral("actionListBand"));
    Theme::fillBackground(band, Theme::divider());
    auto *cancel = new QPushButton(QStringLiteral("取消"), card());
    cancel->setObjectName(QStringLiteral("actionListCancel"));
    cancel->setFont(Theme::font(13));
    cancel->setFixedHeight(cancelHeight);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: white; border: none;"
                                         " border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(Theme::css(Theme::secondaryText()), Theme::css(Theme::ripple())));
    // finish() without an index gives the no-value result that tells cancel apart from row 0.
    connect(cancel, &QPushButton::clicked, this, [this] { finish(); });

    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(0, topPadding, 0, 0);
    layout->setSpacing(0);
    // Only the list stretches, so when the card is capped it is the list that shrinks and scrolls.
    layout->addWidget(list_, 1);
    layout->addWidget(band);
    layout->addWidget(cancel);
}

// As high as its entries, up to the window's height less a margin; only beyond that the list scrolls.
QRect ActionListDialog::cardGeometry() const {
    const int entriesHeight = list_->count() * rowHeight;
    // Example: 5 items need 4 + 260 + 12 + 48 = 324; in a 300-high window the cap of 260 wins and
    // the list scrolls.
    const int cardHeight = qMin(height() - 2 * windowMargin, topPadding + entriesHeight + bandHeight + cancelHeight);
    // The card is at most 480 wide; narrower windows keep 20 on each side.
    const int cardWidth = qMin(480, width() - 2 * windowMargin);
    return QRect((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}
