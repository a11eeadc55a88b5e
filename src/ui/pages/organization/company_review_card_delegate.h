#pragma once

#include <QStyledItemDelegate>

// Paints one entry of the application history as a tile: its kind ("创建机构" or "加入机构") over the
// organization's name (two lines at most), and at the right the status chip and an arrow.
class CompanyReviewCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // kindRole: the kind's text; statusRole: the chip's label; statusKindRole: its StatusKind as an int.
    enum Role { kindRole = Qt::UserRole + 1, nameRole, statusRole, statusKindRole };
    // The narrowest a tile may be, and its height with the space around it.
    static constexpr QSize unitSize{275, 98};
    static constexpr int chipMinWidth = 60;

    explicit CompanyReviewCardDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
