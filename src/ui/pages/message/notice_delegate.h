#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class NoticeItemModel;

// Draws a notice row: time over date, then the title in red over the content line, and for
// applications to join the outlined "查看详情" button, whose click is reported.
class NoticeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    NoticeDelegate(const NoticeItemModel *notices, std::function<void(std::optional<QString> companyId)> onDetails,
                   QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QRect detailsButtonRect(const QRect &row);

private:
    const NoticeItemModel *notices_;
    std::function<void(std::optional<QString>)> onDetails_;
};
