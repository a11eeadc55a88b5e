/*
 * Paints each contact row at the fixed rowHeight, reading the contact straight from the
 * ListRowModel by row number rather than through item data roles. Layout runs from right to left:
 * paintTag() places the reachability tag at the right inset and moves a running right edge
 * leftwards, the phone is drawn against that edge, and the name and "(relation)" take whatever
 * room is left after the icon, elided to fit. roleData() is the function the ListRowModel uses for
 * display, tooltip and accessible text. A row lights up when it has focus, or under the pointer
 * when rows open on click.
 */
#include "ui/pages/case/mediation_contact_delegate.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Pixel measures of the row: inset from both side edges, icon square, gap between parts, tag
// height and the tag's horizontal padding on each side.
constexpr int inset = 16;
constexpr int iconSide = 22;
constexpr int gap = 10;
constexpr int tagHeight = 20;
constexpr int tagPadding = 6;
// Alpha out of 255 for the tag's faint background of its own colour.
constexpr int tagBackgroundAlpha = 26;

// isMan() picks the male mark; every other contact gets the female one.
QString iconOf(const MediationContactInfo &contact) {
    return contact.isMan() ? QStringLiteral("assets/images/icon_contact_male.svg")
                           : QStringLiteral("assets/images/icon_contact_female.svg");
}

QString relationText(const MediationContactInfo &contact) {
    return QStringLiteral("(") + MediationContactDelegate::relationOf(contact) + QStringLiteral(")");
}

// Focus always highlights; hover only counts when rows open on a click.
bool highlighted(const QStyleOptionViewItem &option, bool rowsOpen) {
    return (option.state & QStyle::State_HasFocus) || (rowsOpen && (option.state & QStyle::State_MouseOver));
}

}  // namespace

MediationContactDelegate::MediationContactDelegate(const ListRowModel<MediationContactInfo> *contacts, bool rowsOpen,
                                                   QObject *parent)
    : QStyledItemDelegate(parent), contacts_(contacts), rowsOpen_(rowsOpen) {}

QString MediationContactDelegate::relationOf(const MediationContactInfo &contact) {
    // isSelf wins over any stored relationship; a missing relationship gives an empty string, so
    // relationText() shows "()".
    return contact.isSelf ? QStringLiteral("本人") : contact.relationship.value_or(QString());
}

QColor MediationContactDelegate::tagColor(ContactConnectType type) {
    switch (type) {
    // Enum values not listed here leave the switch and get the same colour as unknown.
    case ContactConnectType::yes:
        return QColor(0x52, 0xC4, 0x1A);
    case ContactConnectType::no:
        return QColor(0xFF, 0x4D, 0x4F);
    case ContactConnectType::unknown:
        break;
    }
    return QColor(0xFA, 0x8C, 0x16);
}

QVariant MediationContactDelegate::roleData(const MediationContactInfo &contact, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return contact.name.value_or(QString());
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // Example: name, "(配偶)", phone and reachability label joined by spaces; a missing name or
        // phone leaves an empty part, so two spaces can meet.
        return QStringList{contact.name.value_or(QString()) + relationText(contact), contact.phone.value_or(QString()),
                           contactConnectTypeLabel(contact.connectType())}
            .join(QLatin1Char(' '));
    default:
        return QVariant();
    }
}

QSize MediationContactDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // Width follows the view; the height is always rowHeight.
    return QSize(option.rect.width(), rowHeight);
}

void MediationContactDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const {
    // index.row() must be a valid row of contacts_, the same rows the view shows.
    const MediationContactInfo &contact = contacts_->item(index.row());
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // save() and restore() around the painting keep the font, pen and brush changes from leaking
    // into later rows.
    painter->fillRect(row, highlighted(option, rowsOpen_) ? Theme::rowHighlight() : QColor(Qt::white));

    // The icon sits inset from the left and is centred vertically: its top is the row centre minus
    // 11.
    const QRect icon(row.left() + inset, row.center().y() - iconSide / 2, iconSide, iconSide);
    painter->drawPixmap(
        icon, AppImages::pixmap(iconOf(contact), icon.size(), QColor(), painter->device()->devicePixelRatioF()));

    // right is the running right edge; after paintTag() it lies left of the tag slot and one gap.
    int right = row.right() - inset;
    paintTag(painter, row, contact, &right);
    painter->setFont(Theme::font(13));
    painter->setPen(Theme::black());
    const QString phone = contact.phone.value_or(QString());
    const int phoneWidth = QFontMetrics(painter->font()).horizontalAdvance(phone);
    // The phone ends at the current edge and right becomes the phone's left edge.
    right -= phoneWidth;
    painter->drawText(QRect(right, row.top(), phoneWidth, row.height()), Qt::AlignVCenter | Qt::AlignLeft, phone);

    const int nameLeft = icon.right() + 1 + gap;
    // The name gets the room between the icon gap and one gap before the phone, clamped to 0 so a
    // narrow row draws an empty name rather than a negative width.
    const int nameRoom = std::max(right - gap - nameLeft, 0);
    painter->setFont(Theme::font(14));
    const QFontMetrics nameMetrics(painter->font());
    const QString name = nameMetrics.elidedText(contact.name.value_or(QString()), Qt::ElideRight, nameRoom);
    const int nameWidth = nameMetrics.horizontalAdvance(name);
    painter->drawText(QRect(nameLeft, row.top(), nameWidth, row.height()), Qt::AlignVCenter | Qt::AlignLeft, name);

    painter->setFont(Theme::font(12));
    painter->setPen(Theme::mutedText());
    // The relation starts 4 px after the width the elided name actually takes, not after nameRoom,
    // so it follows short names closely.
    const int relationLeft = nameLeft + nameWidth + 4;
    const QString relation =
        QFontMetrics(painter->font())
            .elidedText(relationText(contact), Qt::ElideRight, std::max(right - gap - relationLeft, 0));
    // Room for the relation is measured the same way as its elision, so the text and its box
    // agree.
    painter->drawText(QRect(relationLeft, row.top(), std::max(right - gap - relationLeft, 0), row.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, relation);

    // A half-pixel divider along the row bottom, inset on both sides like the content.
    painter->fillRect(QRectF(row.left() + inset, row.bottom() - 0.5, row.width() - 2 * inset, 0.5), Theme::divider());
    painter->restore();
}

// The tag stands at the right end of its slot; `left` becomes the room that is left before the slot.
void MediationContactDelegate::paintTag(QPainter *painter, const QRect &row, const MediationContactInfo &contact,
                                        int *left) const {
    // The label and colour both come from the contact's reachability type.
    const ContactConnectType type = contact.connectType();
    const QString label = contactConnectTypeLabel(type);
    const QColor color = tagColor(type);
    QColor faint = color;
    faint.setAlpha(tagBackgroundAlpha);
    painter->setFont(Theme::font(11));
    const QFontMetrics metrics(painter->font());
    const int width = metrics.horizontalAdvance(label) + 2 * tagPadding;
    // The tag's right edge lands on *left; the + 1 is needed because a QRect's right() is left +
    // width − 1.
    const QRect tag(*left - width + 1, row.center().y() - tagHeight / 2, width, tagHeight);
    // The phones line up however long the tag beside them is.
    const int slot = metrics.horizontalAdvance(contactConnectTypeLabel(ContactConnectType::no)) + 2 * tagPadding;
    // The slot is the width of the "no" tag, so *left moves by the larger of slot and tag; e.g. a
    // 40 px tag in a 52 px slot moves it 52 + 10 px.
    painter->setPen(Qt::NoPen);
    painter->setBrush(faint);
    painter->drawRoundedRect(tag, 3, 3);
    painter->setPen(color);
    painter->drawText(tag, Qt::AlignCenter, label);
    *left = *left - std::max(slot, width) - gap;
}
