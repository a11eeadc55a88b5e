/*
 * A wrapping left-to-right list whose grid cell is recomputed on each resize: the column count is
 * the viewport width divided by the unit width, and the cells share that width evenly at the unit
 * height. A click and Enter both become cardOpened with the card's row.
 */
#include "ui/components/card_grid_view.h"

#include <QKeyEvent>

#include <algorithm>

CardGridView::CardGridView(QSize unitSize, QWidget *parent) : QListView(parent), unitSize_(unitSize) {
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would change the columns, and with them the height it depends on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QListView { outline: none; background: transparent; border: none; }"));
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) { Q_EMIT cardOpened(index.row()); });
    fitCells();
}

// Example: unit width 240 and width 719 give 2 columns; anything under 240 still gives 1.
int CardGridView::columnsFor(int width) const { return std::max(1, width / unitSize_.width()); }

int CardGridView::columnCount() const { return columnsFor(viewport()->width() - 1); }

void CardGridView::resizeEvent(QResizeEvent *event) {
    // The grid is refitted before the base class lays the items out for the new width.
    fitCells();
    QListView::resizeEvent(event);
}

// One pixel stays free: the list wraps a cell that reaches the viewport's last pixel.
void CardGridView::fitCells() {
    const int width = viewport()->width() - 1;
    // Example: a viewport 800 wide leaves 799, which holds 3 units of 240, so each cell is 266
    // wide.
    const int cellWidth = std::max(1, width / columnsFor(width));
    // Setting the grid makes the list lay its items out again, so this only happens when the size
    // really changes.
    if (gridSize() != QSize(cellWidth, unitSize_.height())) {
        setGridSize(QSize(cellWidth, unitSize_.height()));
    }
}

void CardGridView::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT cardOpened(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}
