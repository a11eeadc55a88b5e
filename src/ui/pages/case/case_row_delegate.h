#pragma once

#include "ui/pages/case/case_columns.h"

#include <QStyledItemDelegate>

class CaseTableModel;

// Paints the cells of a case table: the round select box, one line of text cut with an ellipsis,
// and the row actions as small outlined buttons. The geometry functions are shared with the view,
// which turns clicks into actions.
class CaseRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int boxSide = 16;
    static constexpr int cellPadding = 12;

    CaseRowDelegate(CaseTableModel *model, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QRect boxRect(const QRect &cell);
    static QList<QRect> actionRects(const QRect &cell, const QList<CaseRowAction> &actions);
    static QFont cellFont();
    // Draws the round select box, ticked or not.
    static void paintBox(QPainter *painter, const QRect &box, bool ticked);

private:
    CaseTableModel *model_;
};
