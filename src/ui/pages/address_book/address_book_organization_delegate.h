#pragma once

#include <QStyledItemDelegate>

// An organization of the address book's menu: its icon and its name on a row 44 high, the chosen
// one (and the one under the mouse) highlighted.
class AddressBookOrganizationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The row of the chosen organization; -1 for none.
    void setSelectedRow(int row) { selectedRow_ = row; }
    int selectedRow() const { return selectedRow_; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int selectedRow_ = -1;
};
