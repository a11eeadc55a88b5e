/*
 * Lays review cards out as a wrapping left-to-right list whose cells widen to fill the viewport.
 * Each resize recomputes the grid size before the base class relays out. A click and an Enter key
 * both report the row through cardOpened.
 */
#include "ui/pages/case/case_review_grid_view.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

CaseReviewGridView::CaseReviewGridView(QWidget *parent) : QListView(parent) {
    setObjectName(QStringLiteral("caseReviewGrid"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("提交更新"));
    setStyleSheet(QStringLiteral("QListView { outline: none; background: transparent; border: none; }"));
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) { Q_EMIT cardOpened(index.row()); });
}

// Only whole unit widths count, with at least one column: a width of 600 gives 600/270 = 2
// columns, and 200 still gives 1.
int CaseReviewGridView::columnsFor(int width) { return std::max(1, width / unitWidth); }

int CaseReviewGridView::columnCount() const { return columnsFor(viewport()->width()); }

void CaseReviewGridView::resizeEvent(QResizeEvent *event) {
    // Runs before the base handler so that the relayout uses the new grid size.
    fitCells();
    QListView::resizeEvent(event);
}

// One pixel is kept free, or the last column would wrap onto the next line.
void CaseReviewGridView::fitCells() {
    const int width = viewport()->width() - 1;
    // For an 811-pixel viewport: width 810, 810/270 = 3 columns, and cells 270 wide.
    const int cellWidth = std::max(1, width / columnsFor(width));
    if (gridSize().width() != cellWidth) {
        setGridSize(QSize(cellWidth, cellHeight));
    }
}

void CaseReviewGridView::keyPressEvent(QKeyEvent *event) {
    // Enter opens a card only when one is current; otherwise the key goes to the base view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT cardOpened(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}
