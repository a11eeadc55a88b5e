#pragma once

#include "ui/pages/case/case_columns.h"

#include <QAbstractTableModel>
#include <QKeySequence>

#include <memory>

class ExternalMediationListModel;

// The loaded cases of one group as table rows: an optional select box column, the group's columns
// and an optional actions column. It follows the list model (replaced or appended rows) and its
// selection.
class CaseTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { selectedRole = Qt::UserRole + 1 };

    CaseTableModel(std::shared_ptr<ExternalMediationListModel> cases, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The select boxes are checkable items, so that assistive technology reads whether a case is ticked.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The key of a row action: Enter for the first one ("接单" or "查看"), Ctrl+U for "更新".
    static QKeySequence shortcutOf(CaseRowAction action);
    // What assistive technology hears about a row's actions: each label with its key, and the menu.
    QString actionsDescription() const;

    bool hasSelectColumn() const { return selectColumn_; }
    bool isSelectColumn(int column) const { return selectColumn_ && column == 0; }
    bool isActionsColumn(int column) const { return !actions_.isEmpty() && column == columnCount() - 1; }
    const QList<CaseRowAction> &actions() const { return actions_; }
    // The share of the width each column takes.
    int weight(int column) const;

    ExternalMediationListModel &cases() const { return *cases_; }

private:
    int firstDataColumn() const { return selectColumn_ ? 1 : 0; }
    void onRowsAppended(int firstRow);
    void onSelectionChanged();

    std::shared_ptr<ExternalMediationListModel> cases_;
    QList<CaseColumn> columns_;
    QList<CaseRowAction> actions_;
    bool selectColumn_;
    int rows_ = 0;
};
