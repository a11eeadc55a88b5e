#pragma once

#include "model/entity/bank_card/bank_card_info.h"
#include "view_model/base/list_row_model.h"

#include <QStyledItemDelegate>

// Paints one personal card: the card type's icon, the bank, "个人账户 ｜ " and the holder, the masked
// number and the text button "解绑" at the bottom right. The full number is never painted here.
class BankCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The narrowest a card may be, and its height.
    static constexpr QSize unitSize{300, 136};

    explicit BankCardDelegate(const ListRowModel<BankCardInfo> *cards, QObject *parent = nullptr);

    // What a row answers: its accessible text (bank, holder, masked number and how to unbind).
    static QVariant roleData(const BankCardInfo &card, int role);
    // Where "解绑" lies in a cell.
    static QRect unbindRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const ListRowModel<BankCardInfo> *cards_;
};
