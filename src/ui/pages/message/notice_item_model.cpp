#include "ui/pages/message/notice_item_model.h"

void NoticeItemModel::setNotices(const QList<MessageInfo> &notices) {
    const int old = int(notices_.size());
    if (notices.size() > old && notices.mid(0, old).size() == old) {
        // Appended pages only add rows, so the view keeps its place.
        beginInsertRows(QModelIndex(), old, int(notices.size()) - 1);
        notices_ = notices;
        endInsertRows();
        return;
    }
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
