#pragma once

#include "view_model/base/list_change_model.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>
#include <memory>

// The rows of a list model for Qt's item views. It keeps its own copy of the items and
// applies each change as its source reports it: appended rows with beginInsertRows, anything
// else with a model reset, so that a view keeps its place while further pages arrive.
// The source's items are read through its public `list`.
template <typename T>
class ListRowModel : public QAbstractListModel {
public:
    using RoleData = std::function<QVariant(const T &item, int role)>;

    template <typename Source>
    ListRowModel(const std::shared_ptr<Source> &source, RoleData roleData, QObject *parent = nullptr)
        : QAbstractListModel(parent), roleData_(std::move(roleData)) {
        const std::weak_ptr<Source> weak = source;
        QObject::connect(source.get(), &ListChangeModel::listReplaced, this, [this, weak] {
            if (auto alive = weak.lock()) {
                replace(alive->list);
            }
        });
        QObject::connect(source.get(), &ListChangeModel::rowsAppended, this, [this, weak](int firstRow) {
            if (auto alive = weak.lock()) {
                append(alive->list, firstRow);
            }
        });
        items_ = source->list;
    }

    const T &item(int row) const { return items_.at(row); }
    const QList<T> &items() const { return items_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(items_.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !roleData_) {
            return QVariant();
        }
        return roleData_(items_.at(index.row()), role);
    }

private:
    void replace(const QList<T> &list) {
        beginResetModel();
        items_ = list;
        endResetModel();
    }

    // Rows from `firstRow` on are new; when the rows before them are not the ones shown
    // (a refresh came in between), the whole list is taken instead.
    void append(const QList<T> &list, int firstRow) {
        if (firstRow != items_.size() || list.size() < firstRow) {
            replace(list);
            return;
        }
        if (list.size() == firstRow) {
            return;
        }
        beginInsertRows(QModelIndex(), firstRow, int(list.size()) - 1);
        items_.append(list.mid(firstRow));
        endInsertRows();
    }

    RoleData roleData_;
    QList<T> items_;
};
