/*
 * Paints each submitted update as a rounded card, inset by cardMargin within the item's rect. The
 * card fills with the row highlight on hover and gets an outline when focused. Two text lines, the
 * debtor and the stage, are centred vertically inside the padding. When the row has a status, its
 * chip is drawn at the right of the first line and the debtor text is shortened to stop before it.
 * Every row reports the same fixed unitSize.
 */
#include "ui/pages/case/case_review_card_delegate.h"

#include "ui/pages/case/case_review_badge.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int cardMargin = 8;
constexpr int cardPadding = 16;
constexpr int cardRadius = 8;
constexpr int lineGap = 10;
constexpr int textSize = 14;
constexpr int badgeMaxHeight = 24;
constexpr int badgeLabelSize = 12;

}  // namespace

CaseReviewCardDelegate::CaseReviewCardDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QString CaseReviewCardDelegate::debtorLine(const QString &debtorName) {
    return QStringLiteral("债务人：") + debtorName;
}

QString CaseReviewCardDelegate::stageLine(const QString &stage) { return QStringLiteral("提交类型：") + stage; }

QSize CaseReviewCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    // The size does not depend on the row. Long debtor or stage text is elided instead of making
    // the card grow.
    return unitSize;
}

void CaseReviewCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(cardMargin, cardMargin, -cardMargin, -cardMargin);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(card), cardRadius, cardRadius);
    painter->fillPath(outline, hovered ? Theme::rowHighlight() : QColor(Qt::white));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(Theme::outline(), 1));
        painter->drawPath(outline);
    }

    const QRect text = card.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    const QFontMetrics metrics(Theme::font(textSize));
    painter->setFont(Theme::font(textSize));
    const int lineHeight = metrics.height();
    // The two lines and the gap are centred as one block. For example, with a 20px line height the
    // block is 2 × 20 + 10 = 50, so the first line starts 25px above the text area's centre.
    const int top = text.center().y() - (2 * lineHeight + lineGap) / 2;
    QRect first(text.left(), top, text.width(), lineHeight);
    const QRect second(text.left(), top + lineHeight + lineGap, text.width(), lineHeight);
    // The badge takes the right of the first line; the stage may use the whole second line.
    const QVariant status = index.data(statusRole);
    if (status.isValid()) {
        // The first line's right edge is pulled in by the chip's width plus one padding, so the
        // elided debtor text ends before the chip.
        const int badgeWidth = paintBadge(painter, card, first.center().y(), CaseReviewStatus(status.toInt()));
        first.setRight(first.right() - badgeWidth - cardPadding);
    }
    painter->setPen(Theme::black());
    painter->drawText(first, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(debtorLine(index.data(debtorRole).toString()), Qt::ElideRight, first.width()));
    painter->setPen(Theme::tertiaryText());
    painter->drawText(second, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(stageLine(index.data(stageRole).toString()), Qt::ElideRight, second.width()));
    painter->restore();
}

int CaseReviewCardDelegate::paintBadge(QPainter *painter, const QRect &card, int centreY, CaseReviewStatus status) {
    const QString label = caseReviewStatusBadgeLabel(status);
    const QSize size = StatusButton::sizeFor(label, {badgeMinWidth, badgeMaxHeight, badgeLabelSize});
    // QRect::right() is left + width - 1, hence the + 1. It places the chip's right edge exactly
    // cardPadding inside the card's right edge.
    const QRect badge(QPoint(card.right() - cardPadding - size.width() + 1, centreY - size.height() / 2), size);
    StatusButton::paintChip(*painter, badge, label, CaseReviewBadge::kindOf(status), badgeLabelSize);
    // The caller uses this width to narrow the first text line.
    return size.width();
}
