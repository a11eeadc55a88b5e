#pragma once

#include "model/entity/case/repayment_info.h"
#include "view_model/base/list_row_model.h"

#include <QStyledItemDelegate>

// Paints a repayment card: "债务人：" with the debtor at the top left, the state tag at the top
// right, then the creditor, case number, amounts and agreed date.
class RepaymentCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The narrowest a card may be, and its height.
    static constexpr QSize unitSize{360, 190};
    explicit RepaymentCardDelegate(const ListRowModel<RepaymentInfo> *cards, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The card's lines below the debtor, as label and value.
    static QList<QPair<QString, QString>> lines(const RepaymentInfo &info);
    static QString debtorLine(const RepaymentInfo &info);
    // The card's texts for tooltips and screen readers.
    static QVariant roleData(const RepaymentInfo &info, int role);

private:
    const ListRowModel<RepaymentInfo> *cards_;
};
