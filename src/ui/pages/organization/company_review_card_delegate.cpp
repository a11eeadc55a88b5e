/*
 * Paints each item of a list view as a fixed-size rounded card built from the item's roles: kind
 * and name text on the left, a status chip and a right arrow on the right. Layout runs right to
 * left: the arrow sits at the inner right edge, the chip just left of it, and the text takes
 * whatever width remains. The name wraps to at most two lines through twoLines. Hover and focus
 * change the card's fill and border colour.
 */
#include "ui/pages/organization/company_review_card_delegate.h"

#include "ui/components/status_button.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// Half of the 20 between columns, and the 5 above and below each tile.
constexpr QMargins tileMargins(10, 5, 10, 5);
constexpr int padding = 14;
constexpr int radius = 8;
constexpr int kindSize = 12;
constexpr int nameSize = 13;
constexpr int chipMaxHeight = 24;
constexpr int chipLabelSize = 12;
constexpr int arrowSide = 14;
constexpr int gap = 8;

// The text in at most two lines, the second ending in an ellipsis when more would follow.
QStringList twoLines(const QString &text, const QFont &font, int width) {
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    // Lines are laid out until two exist or the text runs out.
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    // If a third line can still be made, text was cut off after the second line.
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more && !lines.isEmpty()) {
        // The ellipsis is appended and the line elided to the width. A second line that was
        // already full therefore gives up its last characters to make room for "…".
        lines.last() = metrics.elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, width);
    }
    return lines;
}

}  // namespace

CompanyReviewCardDelegate::CompanyReviewCardDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// Every item gets the same size, whatever its text.
QSize CompanyReviewCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return unitSize; }

void CompanyReviewCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // For example, a 200 × 100 cell gives a 180 × 90 tile.
    const QRect tile = option.rect.marginsRemoved(tileMargins);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(tile), radius, radius);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    painter->fillPath(outline, hovered ? Theme::rowHighlight() : QColor(Qt::white));
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    painter->setPen(QPen(focused ? Theme::boxBorder() : Theme::divider(), 1));
    painter->drawPath(outline);

    const QRect inner = tile.adjusted(padding, padding, -padding, -padding);
    // inner.right() is the last pixel inside, so the + 1 makes the arrow end exactly on it; the
    // arrow is centred vertically.
    const QRect arrow(inner.right() - arrowSide + 1, inner.center().y() - arrowSide / 2, arrowSide, arrowSide);
    painter->drawPixmap(arrow, AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), arrow.size(),
                                                 Theme::symbolGrey(), painter->device()->devicePixelRatioF()));
    const QString label = index.data(statusRole).toString();
    const QSize chip = StatusButton::sizeFor(label, {chipMinWidth, chipMaxHeight, chipLabelSize});
    const QRect chipRect(QPoint(arrow.left() - gap - chip.width(), inner.center().y() - chip.height() / 2), chip);
    StatusButton::paintChip(*painter, chipRect, label, StatusKind(index.data(statusKindRole).toInt()), chipLabelSize);

    // For example, with an inner width of 300, a 14 arrow, a 60 chip and two gaps of 8, the text
    // gets 300 − 14 − 8 − 60 − 8 = 210.
    const int textWidth = chipRect.left() - gap - inner.left();
    const QFontMetrics kindMetrics(Theme::font(kindSize));
    const QFontMetrics nameMetrics(Theme::font(nameSize));
    const QStringList name = twoLines(index.data(nameRole).toString(), Theme::font(nameSize), textWidth);
    // The kind line, a 6 gap and the name lines form one block centred on the card. A one-line
    // name gives a shorter block, so its top moves down.
    const int textHeight = kindMetrics.height() + 6 + int(name.size()) * nameMetrics.height();
    int top = inner.center().y() - textHeight / 2;
    painter->setFont(Theme::font(kindSize));
    painter->setPen(Theme::secondaryText());
    painter->drawText(QRect(inner.left(), top, textWidth, kindMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(kindRole).toString());
    top += kindMetrics.height() + 6;
    painter->setFont(Theme::font(nameSize));
    painter->setPen(Theme::black());
    for (const QString &line : name) {
        painter->drawText(QRect(inner.left(), top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          line);
        top += nameMetrics.height();
    }
    painter->restore();
}
