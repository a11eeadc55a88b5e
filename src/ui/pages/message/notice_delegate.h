#pragma once

#include "model/entity/message/message_info.h"
#include "view_model/base/list_row_model.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// Draws a notice row: time over date, then the title in red over the content line, both
// wrapped so that the whole notice can be read; for applications to join, the outlined
// "查看详情" button, whose click is reported.
class NoticeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    NoticeDelegate(const ListRowModel<MessageInfo> *notices,
                   std::function<void(std::optional<QString> companyId)> onDetails, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QRect detailsButtonRect(const QRect &row);
    // The row's texts for tooltips and screen readers: the title, then the content line.
    static QVariant roleData(const MessageInfo &notice, int role);

private:
    struct Layout {
        QRect time;
        QRect date;
        QRect title;
        QRect content;
        QString contentText;
        int height = 0;
    };
    static Layout layout(const MessageInfo &notice, const QRect &row);

    const ListRowModel<MessageInfo> *notices_;
    std::function<void(std::optional<QString>)> onDetails_;
};
