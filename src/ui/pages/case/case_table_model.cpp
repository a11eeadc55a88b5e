/*
 * Shows the cases of an ExternalMediationListModel as a Qt table whose columns come from
 * CaseColumns for the list's status. Column 0 is the select box when the status has one, then come
 * the data columns, then one actions column when the status has actions. The row count lives in
 * rows_ and changes only between the begin and end calls of a reset or an insert, so views always
 * see counts that match the notifications they got. Selection changes go out as data and header
 * changes, so the boxes and the select-all box repaint.
 */
#include "ui/pages/case/case_table_model.h"

#include "view_model/case/external_mediation_list_model.h"

namespace {

// The select box column's weight, set against the data columns' own weights and the actions
// column's computed one.
constexpr int selectWeight = 1;

}  // namespace

// The initialisers read cases_, so cases_ must stay declared before columns_, actions_,
// selectColumn_ and rows_.
CaseTableModel::CaseTableModel(std::shared_ptr<ExternalMediationListModel> cases, QObject *parent)
    : QAbstractTableModel(parent), cases_(std::move(cases)), columns_(CaseColumns::of(cases_->status())),
      actions_(CaseColumns::actions(cases_->status())), selectColumn_(CaseColumns::hasSelectBox(cases_->status())),
      rows_(int(cases_->list.size())) {
    // A replaced list can have any length, so the whole model is reset rather than rows being
    // inserted or removed.
    connect(cases_.get(), &ListChangeModel::listReplaced, this, [this] {
        beginResetModel();
        rows_ = int(cases_->list.size());
        endResetModel();
    });
    connect(cases_.get(), &ListChangeModel::rowsAppended, this, &CaseTableModel::onRowsAppended);
    connect(cases_.get(), &ExternalMediationListModel::selectionChanged, this, &CaseTableModel::onSelectionChanged);
}

// Announces the rows the list gained from firstRow to its end. For example, a list grown from 20
// to 30 cases gives firstRow 20, inserts rows 20 to 29 and sets rows_ to 30. If the list did not
// grow past firstRow, nothing is announced.
void CaseTableModel::onRowsAppended(int firstRow) {
    const int last = int(cases_->list.size()) - 1;
    if (last < firstRow) {
        return;
    }
    beginInsertRows(QModelIndex(), firstRow, last);
    rows_ = last + 1;
    endInsertRows();
}

// Only column 0 holds the boxes, so only it is reported as changed, for the selection and check
// roles. Header section 0 is the select-all box, whose tick depends on whether every case is
// ticked.
void CaseTableModel::onSelectionChanged() {
    if (selectColumn_ && rows_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, 0), {selectedRole, Qt::CheckStateRole});
    }
    if (selectColumn_) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
    }
}

int CaseTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

int CaseTableModel::columnCount(const QModelIndex &parent) const {
    // For example, a select column, four data columns and some actions give 1 + 4 + 1 = 6 columns.
    return parent.isValid() ? 0 : firstDataColumn() + int(columns_.size()) + (actions_.isEmpty() ? 0 : 1);
}

int CaseTableModel::weight(int column) const {
    if (isSelectColumn(column)) {
        return selectWeight;
    }
    if (isActionsColumn(column)) {
        // The sum is integer arithmetic: one action gives 1 + 3/2 = 2, two give 1 + 6/2 = 4 and
        // three give 1 + 9/2 = 5.
        return 1 + 3 * int(actions_.size()) / 2;  // room for the buttons side by side
    }
    // columns_.value returns a default CaseColumn for an index outside the list.
    return columns_.value(column - firstDataColumn()).weight;
}

QKeySequence CaseTableModel::shortcutOf(CaseRowAction action) {
    switch (action) {
    case CaseRowAction::take:
    case CaseRowAction::view:
        return QKeySequence(Qt::Key_Enter);  // Return as well
    case CaseRowAction::update:
        return QKeySequence(Qt::CTRL | Qt::Key_U);
    }
    // This is reached only for an action the switch does not list; an empty sequence matches no
    // key.
    return {};
}

QString CaseTableModel::actionsDescription() const {
    if (actions_.isEmpty()) {
        return {};
    }
    QStringList keys;
    for (CaseRowAction action : actions_) {
        keys.append(CaseColumns::actionLabel(action) + QStringLiteral("：") +
                    shortcutOf(action).toString(QKeySequence::NativeText));
    }
    // Each part is the action's label, a full-width colon and its key in the platform's notation.
    // The parts are joined by full-width semicolons and followed by the note about the menu key.
    return keys.join(QStringLiteral("；")) + QStringLiteral("；菜单键打开操作菜单");
}

Qt::ItemFlags CaseTableModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags itemFlags = QAbstractTableModel::flags(index);
    if (index.isValid() && isSelectColumn(index.column())) {
        itemFlags |= Qt::ItemIsUserCheckable;
    }
    return itemFlags;
}

QVariant CaseTableModel::data(const QModelIndex &index, int role) const {
    // Rows are checked against the list itself, not rows_, so an index past the end of the list
    // gives an empty value.
    if (!index.isValid() || index.row() >= cases_->list.size()) {
        return {};
    }
    const ExternalMediationInfo &info = cases_->list[index.row()];
    // The selected role is answered for every column before the column is looked at, so any cell
    // of a row reports that row's tick.
    if (role == selectedRole) {
        return cases_->isSelected(info);
    }
    // Every cell carries the same description of the row actions.
    if (role == Qt::AccessibleDescriptionRole) {
        return actionsDescription();
    }
    if (isSelectColumn(index.column())) {
        if (role == Qt::CheckStateRole) {
            return cases_->isSelected(info) ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::AccessibleTextRole) {
            // A case without a debtor name reads as the prefix alone.
            return QStringLiteral("勾选") + info.debtorName.value_or(QString());
        }
        return {};
    }
    if (isActionsColumn(index.column())) {
        if (role == Qt::AccessibleTextRole) {
            QStringList labels;
            for (CaseRowAction action : actions_) {
                labels.append(CaseColumns::actionLabel(action));
            }
            return labels.join(QStringLiteral("、"));
        }
        return {};
    }
    const int column = index.column() - firstDataColumn();
    // Display text and accessible text are the same column value.
    if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && column >= 0 && column < columns_.size()) {
        return columns_[column].value(info);
    }
    return {};
}

QVariant CaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Vertical headers and other roles get the base class's default.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (isSelectColumn(section)) {
        return QStringLiteral("全选");  // painted as the select-all box; the text is for assistive technology
    }
    if (isActionsColumn(section)) {
        return QStringLiteral("操作");
    }
    return columns_.value(section - firstDataColumn()).title;
}
