/*
 * Keeps the notices as a flat list model: setNotices resets every row, appendNotices inserts after
 * the last row, and data gives only the title.
 */
#include "ui/pages/message/notice_item_model.h"

void NoticeItemModel::appendNotices(const QList<MessageInfo> &more) {
    // beginInsertRows needs last ≥ first, so an empty batch returns early. For 10 rows plus 5
    // more, rows 10 to 14 are announced.
    if (more.isEmpty()) {
        return;
    }
    beginInsertRows(QModelIndex(), int(notices_.size()), int(notices_.size() + more.size()) - 1);
    notices_.append(more);
    endInsertRows();
}

void NoticeItemModel::setNotices(const QList<MessageInfo> &notices) {
    beginResetModel();
    notices_ = notices;
    endResetModel();
}

int NoticeItemModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(notices_.size()); }

QVariant NoticeItemModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= notices_.size()) {
        return QVariant();
    }
    const MessageInfo &notice = notices_.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return notice.title();
    }
    return QVariant();
}
