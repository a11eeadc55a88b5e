/*
 * Paints organization search results as fixed-height rows: an icon, the name above the id line,
 * and optionally a filled apply button at the right. Both paint and editorEvent take the button's
 * rectangle from applyButtonRect, so what is drawn and what is clickable agree. Left clicks inside
 * the button are consumed and emit applyClicked on release; all other events go to the base
 * delegate.
 */
#include "ui/pages/organization/organization_row_delegate.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int padding = 16;
constexpr int iconSide = 36;
constexpr int gap = 12;
constexpr int buttonHeight = 30;
constexpr int buttonMinWidth = 72;
constexpr int buttonTextSize = 13;
constexpr int nameSize = 13;
constexpr int idSize = 12;

QString organizationIcon() { return QStringLiteral("assets/images/icon_organization.svg"); }

}  // namespace

OrganizationRowDelegate::OrganizationRowDelegate(QString idLabel, bool withApplyButton, QObject *parent)
    : QStyledItemDelegate(parent), idLabel_(std::move(idLabel)), withApplyButton_(withApplyButton) {}

// Rows take the view's full width; only the height is fixed.
QSize OrganizationRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return QSize(option.rect.width(), rowHeight);
}

QRect OrganizationRowDelegate::applyButtonRect(const QRect &row) const {
    if (!withApplyButton_) {
        return QRect();
    }
    // The width is the apply text's width plus 12 on each side but never below 72; text 50 wide
    // gives 74, text 40 wide gives 72. The +1 below offsets QRect's right() being one less than
    // left plus width, so the button ends exactly 16 in from the edge. Without a button the answer
    // is an empty rect.
    const int width =
        std::max(buttonMinWidth, QFontMetrics(Theme::font(buttonTextSize)).horizontalAdvance(applyText()) + 2 * gap);
    return QRect(row.right() - padding - width + 1, row.center().y() - buttonHeight / 2, width, buttonHeight);
}

void OrganizationRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    // Hover and keyboard focus both use the highlight colour.
    painter->fillRect(
        row, hovered || option.state.testFlag(QStyle::State_HasFocus) ? Theme::rowHighlight() : QColor(Qt::white));
    // The divider starts at the left padding and runs to the row's right edge on the row's last
    // pixel line.
    painter->fillRect(QRect(row.left() + padding, row.bottom(), row.width() - padding, 1), Theme::divider());

    const QRect icon(row.left() + padding, row.center().y() - iconSide / 2, iconSide, iconSide);
    painter->drawPixmap(
        icon, AppImages::pixmap(organizationIcon(), icon.size(), QColor(), painter->device()->devicePixelRatioF()));

    const QRect button = applyButtonRect(row);
    // Without a button the text runs to the right padding; with one it stops a gap short of the
    // button.
    const int textRight = button.isEmpty() ? row.right() - padding : button.left() - gap;
    const int textLeft = icon.right() + gap;
    const QFontMetrics nameMetrics(Theme::font(nameSize));
    const QFontMetrics idMetrics(Theme::font(idSize));
    const int textHeight = nameMetrics.height() + 4 + idMetrics.height();
    const QRect name(textLeft, row.center().y() - textHeight / 2, textRight - textLeft, nameMetrics.height());
    const QRect id(textLeft, name.bottom() + 5, name.width(), idMetrics.height());
    painter->setFont(Theme::font(nameSize));
    painter->setPen(Theme::black());
    // Name and id are elided on the right to fit the text width.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(index.data(nameRole).toString(), Qt::ElideRight, name.width()));
    painter->setFont(Theme::font(idSize));
    painter->setPen(Theme::secondaryText());
    painter->drawText(id, Qt::AlignLeft | Qt::AlignVCenter,
                      idMetrics.elidedText(idLine(index.data(idRole).toString()), Qt::ElideRight, id.width()));

    if (!button.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::brand());
        painter->drawRoundedRect(QRectF(button), 4, 4);
        painter->setFont(Theme::font(buttonTextSize));
        painter->setPen(Qt::white);
        painter->drawText(button, Qt::AlignCenter, applyText());
    }
    painter->restore();
}

// A press on the button is the button's; its release inside the button applies.
bool OrganizationRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) {
    const auto type = event->type();
    if (withApplyButton_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                             type == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Double clicks inside the button are swallowed as well, so they neither emit nor reach
        // the base delegate.
        if (mouse->button() == Qt::LeftButton && applyButtonRect(option.rect).contains(mouse->position().toPoint())) {
            if (type == QEvent::MouseButtonRelease) {
                Q_EMIT applyClicked(index);
            }
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
