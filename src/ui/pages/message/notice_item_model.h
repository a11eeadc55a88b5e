#pragma once

#include "model/entity/message_info.h"

#include <QAbstractListModel>

// The notices as rows for the list view.
class NoticeItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setNotices(const QList<MessageInfo> &notices);
    // Adds rows at the end, so the view keeps its place.
    void appendNotices(const QList<MessageInfo> &more);
    const MessageInfo &notice(int row) const { return notices_.at(row); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<MessageInfo> notices_;
};
