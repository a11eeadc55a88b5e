/*
 * Paints bank-card rows for a list view: each row's BankCardInfo is fetched from the ListRowModel
 * by row number and drawn as a card inset 8 from its cell. unbindRect derives the "解绑" area from
 * the same geometry that paint uses, so clicks can be tested against exactly what is drawn.
 */
#include "ui/pages/bank_card/bank_card_delegate.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/identity_mask.h"

#include <QPainter>

namespace {

constexpr int margin = 8;
constexpr int padding = 18;
constexpr int iconSize = 36;

QRect cardRect(const QRect &cell) { return cell.adjusted(margin, margin, -margin, -margin); }

}  // namespace

BankCardDelegate::BankCardDelegate(const ListRowModel<BankCardInfo> *cards, QObject *parent)
    : QStyledItemDelegate(parent), cards_(cards) {}

QVariant BankCardDelegate::roleData(const BankCardInfo &card, int role) {
    // Display and accessible text are the same string: the masked number only, plus the keys that
    // act on the row.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return card.bankName + QLatin1Char(' ') + card.subtitle() + QLatin1Char(' ') +
               IdentityMask::bankCard(card.bankCardNo) + QStringLiteral("，Enter 查看，Delete 解绑");
    default:
        return QVariant();
    }
}

QRect BankCardDelegate::unbindRect(const QRect &cell) {
    const QRect card = cardRect(cell);
    // For a 300×136 cell at the origin, the card ends at x 291 and y 127, so the button is 52×30
    // at (229, 85).
    return QRect(card.right() - padding - 44, card.bottom() - padding - 24, 52, 30);
}

QSize BankCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return unitSize; }

void BankCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    // The view's rows must line up with cards_, because the row number indexes it directly.
    const BankCardInfo &card = cards_->item(index.row());
    const QRect box = cardRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Focus or hover gives the card a brand-tinted outline; otherwise it uses the plain outline
    // color.
    const bool current = option.state & QStyle::State_HasFocus || option.state & QStyle::State_MouseOver;
    painter->setPen(QPen(current ? Theme::brandWithAlpha(120) : Theme::outline(), 1));
    painter->setBrush(Qt::white);
    // The half-pixel inset puts the 1-pixel pen on whole pixels inside the card.
    painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    const QRect icon(box.left() + padding, box.top() + padding, iconSize, iconSize);
    painter->drawPixmap(icon, AppImages::pixmap(convertBankCardTypeIcon(card.type), icon.size(), QColor(),
                                                painter->device()->devicePixelRatioF()));
    const int textLeft = icon.right() + 12;
    const QRect title(textLeft, icon.top() - 1, box.right() - padding - textLeft, 20);
    painter->setFont(Theme::font(15, true));
    painter->setPen(Theme::black());
    // The bank name and the subtitle below it are elided to the width between the icon and the
    // right padding.
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(card.bankName, Qt::ElideRight, title.width()));
    painter->setFont(Theme::font(12));
    painter->setPen(Theme::mutedText());
    painter->drawText(title.translated(0, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(card.subtitle(), Qt::ElideRight, title.width()));

    const QRect unbind = unbindRect(option.rect);
    painter->setFont(Theme::font(17));
    painter->setPen(Theme::black());
    // The masked number runs from the left padding up to "解绑", in the same band.
    painter->drawText(QRect(box.left() + padding, unbind.top(), unbind.left() - box.left() - padding, unbind.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, IdentityMask::bankCard(card.bankCardNo));
    painter->setFont(Theme::font(14));
    painter->setPen(Theme::brand());
    painter->drawText(unbind, Qt::AlignCenter, QStringLiteral("解绑"));
    painter->restore();
}
