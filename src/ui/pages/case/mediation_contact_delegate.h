#pragma once

#include "model/entity/case/mediation_contact_info.h"
#include "view_model/base/list_row_model.h"

#include <QStyledItemDelegate>

// Draws a contact row: the male or female mark, the name and the grey "(relation)", and at the
// right the phone and the reachability tag in its colour on a faint background of that colour.
class MediationContactDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 56;

    // Rows that open on a click light up under the pointer.
    MediationContactDelegate(const ListRowModel<MediationContactInfo> *contacts, bool rowsOpen,
                             QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // "本人" for the debtor's own entry, otherwise the contact's relation.
    static QString relationOf(const MediationContactInfo &contact);
    static QColor tagColor(ContactConnectType type);
    // The name for display, the whole row for tooltips and screen readers.
    static QVariant roleData(const MediationContactInfo &contact, int role);

private:
    void paintTag(QPainter *painter, const QRect &row, const MediationContactInfo &contact, int *left) const;

    const ListRowModel<MediationContactInfo> *contacts_;
    bool rowsOpen_;
};
