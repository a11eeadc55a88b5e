/*
 * Shows members as tiles in a CardGridView. Each model row gets an AddressListMemberTile as its
 * index widget, and the private delegate paints nothing itself; it only sizes every cell to the
 * grid unit and stretches the tile over it. The grid reports its height from the row count, so the
 * page's layout gives it room for all its rows.
 */
#include "ui/pages/address_book/address_list_member_grid.h"

#include <QAbstractItemModel>
#include <QStyledItemDelegate>

namespace {

// The tiles are widgets: each cell is the grid's whole cell, and its widget covers it.
class TileCellDelegate : public QStyledItemDelegate {
public:
    explicit TileCellDelegate(CardGridView *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Every cell takes the grid's whole unit, so tile positions follow the grid and not the
    // content.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return grid_->gridSize(); }
    // Left empty because the index widget that covers the cell draws everything.
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override {
        // The view places index widgets through this call, so each tile covers its cell exactly.
        editor->setGeometry(option.rect);
    }

private:
    CardGridView *grid_;
};

}  // namespace

AddressListMemberGrid::AddressListMemberGrid(QWidget *parent) : CardGridView(QSize(270, tileHeight + gap), parent) {
    setObjectName(QStringLiteral("memberGrid"));
    setItemDelegate(new TileCellDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With a fixed vertical policy and height-for-width, the parent layout asks heightForWidth and
    // gives the grid exactly its rows, so no inner scroll bar is needed.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int AddressListMemberGrid::heightForWidth(int width) const {
    const int members = model() ? model()->rowCount() : 0;
    const int columns = columnsFor(width - 1);
    // Rounds the row count up: 5 members in 3 columns give (5 + 2) / 3 = 2 rows, times the unit
    // height. No model or no rows gives 0.
    return (members + columns - 1) / columns * unitSize().height();
}

QSize AddressListMemberGrid::sizeHint() const { return QSize(unitSize().width(), heightForWidth(width())); }

QSize AddressListMemberGrid::minimumSizeHint() const { return QSize(unitSize().width(), 0); }
