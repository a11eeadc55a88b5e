/*
 * Paints each organization row of the menu at a fixed 44 pixels high. The background is
 * highlighted when the row is the delegate's chosen row, is under the mouse or has focus, and is
 * white otherwise. The row shows a 24-pixel icon 16 pixels from the left, then the display name
 * elided to fit the remaining width.
 */
#include "ui/pages/address_book/address_book_organization_delegate.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QPainter>

namespace {

constexpr int padding = 16;
constexpr int iconSide = 24;
constexpr int gap = 8;
constexpr int nameSize = 15;

}  // namespace

QSize AddressBookOrganizationDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return QSize(option.rect.width(), rowHeight);
}

void AddressBookOrganizationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const {
    // save and restore keep this row's font and pen from leaking into whatever the view paints
    // next.
    painter->save();
    const QRect row = option.rect;
    // The chosen row comes from the delegate's own selectedRow_, not from the view's selection
    // model.
    const bool highlighted = index.row() == selectedRow_ || option.state.testFlag(QStyle::State_MouseOver) ||
                             option.state.testFlag(QStyle::State_HasFocus);
    painter->fillRect(row, highlighted ? Theme::rowHighlight() : QColor(Qt::white));
    // The icon is centred on the row's middle, one pixel lower.
    const QRect icon(row.left() + padding, row.center().y() - iconSide / 2 + 1, iconSide, iconSide);
    painter->drawPixmap(icon, AppImages::pixmap(QStringLiteral("assets/images/icon_organization.svg"), icon.size(),
                                                QColor(), painter->device()->devicePixelRatioF()));
    // The name starts a gap after the icon and ends at the right padding: on a row at x 0 that is
    // 248 wide, the icon spans 16..39, so the name starts at 48 and is 247−16−39−8 = 184 wide.
    const QRect name(icon.right() + 1 + gap, row.top(), row.right() - padding - icon.right() - gap, row.height());
    const QFont font = Theme::font(nameSize);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, name.width()));
    painter->restore();
}
