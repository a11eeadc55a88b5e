/*
 * Shows cards in a wrapping icon-mode list and recomputes the grid cell width on every resize, so
 * whole columns share the viewport width evenly.
 */
#include "ui/pages/case/repayment_grid_view.h"

#include <QResizeEvent>

RepaymentGridView::RepaymentGridView(QWidget *parent) : QListView(parent) {
    setObjectName(QStringLiteral("repaymentGrid"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setStyleSheet(QStringLiteral("QListView { outline: none; background: transparent; }"));
    updateGrid();
}

// A width of 1000 gives 2 columns; any width below 360, even 0, still gives 1.
int RepaymentGridView::columnsFor(int width) { return std::max(1, width / cardWidth); }

void RepaymentGridView::resizeEvent(QResizeEvent *event) {
    // The grid is updated before the base handler, so its relayout uses the new cell size.
    updateGrid();
    QListView::resizeEvent(event);
}

void RepaymentGridView::updateGrid() {
    const int width = viewport()->width();
    // The list wraps an item that reaches the viewport's last pixel: one pixel stays free.
    const int columnWidth = std::max((width - 1) / columnsFor(width), 1);
    setGridSize(QSize(columnWidth, cardHeight));
}
