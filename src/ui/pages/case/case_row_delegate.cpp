/*
 * Paints each case table cell according to its column kind and exposes the same geometry for hit
 * testing. The model says which column holds the select box and which holds the actions. boxRect
 * and actionRects compute positions from the cell rect alone, so a view calling them with the same
 * cell and action list gets the rectangles that were painted.
 */
#include "ui/pages/case/case_row_delegate.h"

#include "ui/components/round_check_mark.h"
#include "ui/pages/case/case_table_model.h"
#include "ui/style/theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int actionHeight = 26;
constexpr int actionPadding = 10;
constexpr int actionGap = 8;

QFont actionFont() { return Theme::font(13); }

}  // namespace

CaseRowDelegate::CaseRowDelegate(CaseTableModel *model, QObject *parent) : QStyledItemDelegate(parent), model_(model) {}

QFont CaseRowDelegate::cellFont() { return Theme::font(13); }

QRect CaseRowDelegate::boxRect(const QRect &cell) {
    // The box is centred vertically, one pixel lower: with a cell centre at y=22, it spans y 15 to
    // 30.
    return QRect(cell.left() + cellPadding, cell.center().y() - boxSide / 2 + 1, boxSide, boxSide);
}

QList<QRect> CaseRowDelegate::actionRects(const QRect &cell, const QList<CaseRowAction> &actions) {
    const QFontMetrics metrics(actionFont());
    QList<QRect> rects;
    int x = cell.left() + cellPadding;
    for (CaseRowAction action : actions) {
        // Each button is as wide as its label plus 10 on each side. A 52-pixel label gives a
        // 72-pixel button, and the next button starts 80 pixels further right.
        const int width = metrics.horizontalAdvance(CaseColumns::actionLabel(action)) + 2 * actionPadding;
        rects.append(QRect(x, cell.center().y() - actionHeight / 2 + 1, width, actionHeight));
        x += width + actionGap;
    }
    return rects;
}

void CaseRowDelegate::paintBox(QPainter *painter, const QRect &box, bool ticked) {
    RoundCheckMark::paint(painter, QRectF(box), ticked);
}

void CaseRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    painter->save();
    const QRect cell = option.rect;
    // Keyboard focus counts as current: it highlights the row like hover does and adds the brand
    // bar on column 0.
    const bool current = option.state & QStyle::State_HasFocus;
    if (option.state & QStyle::State_MouseOver || current) {
        painter->fillRect(cell, Theme::rowHighlight());
    }
    painter->setPen(Theme::divider());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    if (model_->isSelectColumn(index.column())) {
        paintBox(painter, boxRect(cell), index.data(CaseTableModel::selectedRole).toBool());
    } else if (model_->isActionsColumn(index.column())) {
        painter->setFont(actionFont());
        painter->setRenderHint(QPainter::Antialiasing);
        const QList<QRect> rects = actionRects(cell, model_->actions());
        for (int i = 0; i < rects.size(); ++i) {
            painter->setPen(QPen(Theme::brand(), 1));
            painter->setBrush(Qt::white);
            // The half-pixel inset keeps the 1-pixel antialiased outline inside the rect.
            painter->drawRoundedRect(QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            painter->drawText(rects[i], Qt::AlignCenter, CaseColumns::actionLabel(model_->actions()[i]));
        }
    } else {
        painter->setFont(cellFont());
        painter->setPen(Theme::black());
        const QRect text = cell.adjusted(cellPadding, 0, -cellPadding, 0);
        const QString value = index.data(Qt::DisplayRole).toString();
        // Long values are cut with an ellipsis to the padded width.
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(cellFont()).elidedText(value, Qt::ElideRight, text.width()));
    }
    if (current && index.column() == 0) {
        painter->fillRect(QRect(cell.left(), cell.top(), 3, cell.height()), Theme::brand());
    }
    painter->restore();
}

// Fixed size regardless of content, so every row is 44 pixels high.
QSize CaseRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return QSize(80, 44); }
