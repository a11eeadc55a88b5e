/*
 * Paints each repayment row as a rounded card inside its grid cell, and gives the same texts to
 * tooltips and screen readers. paint looks up the row's RepaymentInfo in the row model by index
 * row. It draws the debtor line, an optional state tag at the top right, then the label and value
 * lines from lines(). roleData joins those same strings, so the painted text and the spoken text
 * agree. sizeHint uses the view's grid size when one is set, so each card fills its column.
 */
#include "ui/pages/case/repayment_card_delegate.h"

#include "ui/pages/case/repayment_tag.h"
#include "ui/style/theme.h"
#include "util/date_util.h"
#include "util/money.h"

#include <QListView>
#include <QPainter>

namespace {

constexpr int margin = 8;    // around each card inside its grid cell
constexpr int padding = 16;  // inside the card
constexpr int lineHeight = 22;

// The amount goes through fen before Money formats it, so every amount on the card uses Money's
// text form, followed by 元.
QString yuan(double amount) { return Money::yuanText(Money::fenOfYuan(amount)) + QStringLiteral("元"); }

}  // namespace

RepaymentCardDelegate::RepaymentCardDelegate(const ListRowModel<RepaymentInfo> *cards, QObject *parent)
    : QStyledItemDelegate(parent), cards_(cards) {}

QString RepaymentCardDelegate::debtorLine(const RepaymentInfo &info) {
    return QStringLiteral("债务人：") + info.debtorName;
}

// Both paint and roleData read this list, and its order is the top-to-bottom order on the card. A
// missing agreed date is passed to formatDateStr as an empty string.
QList<QPair<QString, QString>> RepaymentCardDelegate::lines(const RepaymentInfo &info) {
    return {
        {QStringLiteral("债权方"), info.creditorName},
        {QStringLiteral("案件编号"), info.caseNo},
        {QStringLiteral("案件调解额"), yuan(info.disposalAmount)},
        {QStringLiteral("协议结清额"), yuan(info.agreedRepaymentAmount)},
        {QStringLiteral("协议结清期限"),
         DateUtil::formatDateStr(info.agreedRepaymentDate.value_or(QString()), QStringLiteral("yyyy-MM-dd"))},
    };
}

// Only the display, tooltip and accessible-text roles carry data; any other role gets an invalid
// QVariant. The tooltip text is the debtor line, then the state label, then one "label：value" per
// line, joined by newlines.
QVariant RepaymentCardDelegate::roleData(const RepaymentInfo &info, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return debtorLine(info);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        QStringList texts{debtorLine(info), repaymentStatusLabel(info.repaymentStatus)};
        for (const auto &[label, value] : lines(info)) {
            texts.append(label + QStringLiteral("：") + value);
        }
        return texts.join(QLatin1Char('\n'));
    }
    default:
        return QVariant();
    }
}

QSize RepaymentCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // If the view is a QListView with a valid grid size, each item takes the whole grid cell, so
    // cards stretch with the columns; otherwise the item is unitSize.
    if (const auto *grid = qobject_cast<const QListView *>(option.widget); grid && grid->gridSize().isValid()) {
        return grid->gridSize();
    }
    return unitSize;
}

void RepaymentCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    // index.row() is looked up in cards_, so the view must show this same row model.
    const RepaymentInfo &info = cards_->item(index.row());
    // The margin applies on every side: a 360 by 190 cell gives a 344 by 174 card.
    const QRect card = option.rect.adjusted(margin, margin, -margin, -margin);
    // Pen, brush and font changes below are undone by restore, so they do not leak into the next
    // item.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush((option.state & QStyle::State_MouseOver) ? Theme::rowHighlight() : QColor(Qt::white));
    painter->drawRoundedRect(QRectF(card), 6, 6);

    const QString tagText = repaymentStatusLabel(info.repaymentStatus);
    QRect tag;
    // Some states have an empty label and get no tag. tag then stays a null QRect, isValid is
    // false, and the debtor line runs to the right padding.
    if (!tagText.isEmpty()) {
        const QSize tagSize = RepaymentTag::size(tagText);
        tag = QRect(QPoint(card.right() - padding - tagSize.width(), card.top() + padding), tagSize);
        RepaymentTag::paintFilled(painter, tag, tagText, RepaymentTag::statusColour(info.repaymentStatus));
    }
    const int left = card.left() + padding;
    // With a tag, the debtor line stops 8 px left of it, so the elided name never runs under the
    // tag.
    const int right = tag.isValid() ? tag.left() - 8 : card.right() - padding;
    QRect line(left, card.top() + padding, right - left, lineHeight);
    painter->setFont(Theme::font(15, true));
    painter->setPen(Qt::black);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(debtorLine(info), Qt::ElideRight, line.width()));
    painter->setFont(Theme::font(13));
    // The detail lines start 10 px below the debtor line and go down lineHeight each. In a 174 px
    // card the debtor line ends at 37, and the fifth line ends at 157, just inside the 158 where
    // the bottom padding begins.
    line = QRect(left, line.bottom() + 10, card.right() - padding - left, lineHeight);
    for (const auto &[label, value] : lines(info)) {
        const QString text = label + QStringLiteral("：") + value;
        painter->setPen(Theme::secondaryText());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, line.width()));
        line.translate(0, lineHeight);
    }
    // The focus ring is inset half a pixel, so the 1 px antialiased pen lands on whole pixels
    // inside the card.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Theme::brand(), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    painter->restore();
}
