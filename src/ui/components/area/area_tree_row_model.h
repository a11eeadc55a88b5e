#pragma once

#include "view_model/area/address_tree.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>

class AddressModel;

// The visible rows of an area tree: in the multi-choice form a first row "全部", then every area
// whose ancestors are all expanded, in tree order. It follows its AddressModel: expanding or collapsing
// inserts or removes the rows below, a change of selection only updates the rows.
class AreaTreeRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { depthRole = Qt::UserRole + 1, hasNodesRole, expandedRole, selectedRole, allRowRole };

    AreaTreeRowModel(std::shared_ptr<AddressModel> model, bool multiChoice, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    bool isAllRow(int row) const { return multiChoice_ && row == 0; }
    // The area of a row; empty for the "全部" row.
    AddressTree::Path pathAt(int row) const;
    // The row of an area, or -1 when it is not visible.
    int rowOf(const AddressTree::Path &path) const;

    // Takes the model's tree again.
    void sync();

private:
    QList<AddressTree::Path> visiblePaths() const;
    void appendVisible(const QList<AddressInfo> &areas, AddressTree::Path &prefix,
                       QList<AddressTree::Path> &paths) const;
    void applyRows(QList<AddressTree::Path> paths);
    int firstAreaRow() const { return multiChoice_ ? 1 : 0; }

    std::weak_ptr<AddressModel> model_;
    bool multiChoice_;
    QList<AddressTree::Path> paths_;
};
