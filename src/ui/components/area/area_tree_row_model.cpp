/*
 * Keeps paths_, the paths of the visible areas in tree order, as a flat list model that is offset
 * by one row when the "全部" row is present. Each model change runs sync, which walks the tree again
 * and lets applyRows turn the difference into insert, remove or reset notifications before marking
 * every row changed. data reads each area through a weak reference, so once the AddressModel is
 * gone every role returns an empty value.
 */
#include "ui/components/area/area_tree_row_model.h"

#include "view_model/area/address_model.h"

namespace {

// What a screen reader says of a row besides its name.
QString stateDescription(const AddressInfo &area, bool withChecks) {
    // Example: a selected, expanded area in multi-choice gives "已选，已展开"; a leaf in single-choice
    // gives an empty string.
    QStringList states;
    if (withChecks) {
        states.append(area.isSelect ? QStringLiteral("已选") : QStringLiteral("未选"));
    }
    if (area.hasNodes()) {
        states.append(area.isExpanded ? QStringLiteral("已展开") : QStringLiteral("已收起"));
    }
    return states.join(QStringLiteral("，"));
}

}  // namespace

AreaTreeRowModel::AreaTreeRowModel(std::shared_ptr<AddressModel> model, bool multiChoice, QObject *parent)
    : QAbstractListModel(parent), model_(model), multiChoice_(multiChoice) {
    // Uses the shared pointer passed in, since model_ keeps only a weak one.
    connect(model.get(), &BaseModel::changed, this, &AreaTreeRowModel::sync);
    paths_ = visiblePaths();
}

int AreaTreeRowModel::rowCount(const QModelIndex &parent) const {
    // The model is a flat list, so no index has children.
    return parent.isValid() ? 0 : firstAreaRow() + int(paths_.size());
}

AddressTree::Path AreaTreeRowModel::pathAt(int row) const {
    const int index = row - firstAreaRow();
    // Negative or past-the-end rows also give an empty path.
    return index >= 0 && index < paths_.size() ? paths_.at(index) : AddressTree::Path();
}

int AreaTreeRowModel::rowOf(const AddressTree::Path &path) const {
    const qsizetype index = paths_.indexOf(path);
    return index < 0 ? -1 : firstAreaRow() + int(index);
}

QVariant AreaTreeRowModel::data(const QModelIndex &index, int role) const {
    const auto model = model_.lock();
    if (!model || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    if (isAllRow(index.row())) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("全部");
        case selectedRole:
            return model->allSelected();
        case allRowRole:
            return true;
        case depthRole:
            return 0;
        case hasNodesRole:
        case expandedRole:
            return false;
        default:
            return QVariant();
        }
    }
    const AddressInfo *area = AddressTree::at(model->areas(), pathAt(index.row()));
    if (!area) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return area->text;
    case Qt::AccessibleDescriptionRole:
        return stateDescription(*area, multiChoice_);
    case depthRole:
        // Depth counts from 0 for top-level areas, whose paths hold one index.
        return int(pathAt(index.row()).size()) - 1;
    case hasNodesRole:
        return area->hasNodes();
    case expandedRole:
        return area->isExpanded;
    case selectedRole:
        return area->isSelect;
    case allRowRole:
        return false;
    default:
        return QVariant();
    }
}

void AreaTreeRowModel::sync() { applyRows(visiblePaths()); }

QList<AddressTree::Path> AreaTreeRowModel::visiblePaths() const {
    QList<AddressTree::Path> paths;
    if (const auto model = model_.lock()) {
        AddressTree::Path prefix;
        appendVisible(model->areas(), prefix, paths);
    }
    return paths;
}

void AreaTreeRowModel::appendVisible(const QList<AddressInfo> &areas, AddressTree::Path &prefix,
                                     QList<AddressTree::Path> &paths) const {
    for (int index = 0; index < areas.size(); ++index) {
        // prefix is shared through the recursion and restored after each area, so each appended
        // path is a copy of the current position. Children are walked only under expanded areas.
        prefix.append(index);
        paths.append(prefix);
        if (areas[index].isExpanded) {
            appendVisible(areas[index].nodes, prefix, paths);
        }
        prefix.removeLast();
    }
}

// The rows that differ lie between a common beginning and a common end: a block that only
// appeared is inserted, one that only went is removed, anything else resets the rows.
void AreaTreeRowModel::applyRows(QList<AddressTree::Path> paths) {
    qsizetype head = 0;
    while (head < paths.size() && head < paths_.size() && paths[head] == paths_[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < paths.size() - head && tail < paths_.size() - head &&
           paths[paths.size() - 1 - tail] == paths_[paths_.size() - 1 - tail]) {
        ++tail;
    }
    const qsizetype removed = paths_.size() - head - tail;
    const qsizetype added = paths.size() - head - tail;
    const int first = firstAreaRow() + int(head);
    if (removed == 0 && added > 0) {
        beginInsertRows(QModelIndex(), first, first + int(added) - 1);
        paths_ = std::move(paths);
        endInsertRows();
    } else if (added == 0 && removed > 0) {
        beginRemoveRows(QModelIndex(), first, first + int(removed) - 1);
        paths_ = std::move(paths);
        endRemoveRows();
    } else if (added > 0 || removed > 0) {
        beginResetModel();
        paths_ = std::move(paths);
        endResetModel();
    }
    if (rowCount() > 0) {
        // Every row is marked changed, even after an insert or remove, so the check and expansion
        // states of rows outside the changed block refresh too.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}
