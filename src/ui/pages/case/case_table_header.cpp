/*
 * Draws the case table's column headers in the row highlight colour and turns a click on the
 * select-all box into selectAllClicked. Section rects go through the delegate's geometry, so the
 * header box lines up with the row boxes in the same column.
 */
#include "ui/pages/case/case_table_header.h"

#include "ui/pages/case/case_row_delegate.h"
#include "ui/pages/case/case_table_model.h"
#include "ui/style/theme.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QMouseEvent>
#include <QPainter>

CaseTableHeader::CaseTableHeader(CaseTableModel *model, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {
    setFixedHeight(height);
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(40);
}

void CaseTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, Theme::rowHighlight());
    painter->setPen(Theme::divider());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (model_->isSelectColumn(logicalIndex)) {
        // Ticked when the model's cases report that all are selected.
        CaseRowDelegate::paintBox(painter, CaseRowDelegate::boxRect(rect), model_->cases().hasSelectedAll());
    } else {
        painter->setFont(Theme::font(13, true));
        painter->setPen(Theme::stateText());
        const QRect text = rect.adjusted(CaseRowDelegate::cellPadding, 0, -CaseRowDelegate::cellPadding, 0);
        const QString title = model_->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
    }
    painter->restore();
}

void CaseTableHeader::mouseReleaseEvent(QMouseEvent *event) {
    const int section = logicalIndexAt(event->position().toPoint());
    // The hit area grows by 6 pixels on each side, so a 16-pixel box accepts clicks in a 28-pixel
    // square. The section rect is rebuilt from its viewport position because the event carries
    // only a point.
    const bool onBox = model_->isSelectColumn(section) &&
                       CaseRowDelegate::boxRect(QRect(sectionViewportPosition(section), 0, sectionSize(section), height))
                           .adjusted(-6, -6, 6, 6)
                           .contains(event->position().toPoint());
    // Base handling runs first, so section clicks behave as usual. The signal follows only for a
    // left-button release on the box.
    QHeaderView::mouseReleaseEvent(event);
    if (onBox && event->button() == Qt::LeftButton) {
        Q_EMIT selectAllClicked();
    }
}
