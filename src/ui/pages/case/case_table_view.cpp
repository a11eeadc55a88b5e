/*
 * Shows a CaseTableModel with a CaseTableHeader and a CaseRowDelegate. Clicks, keys and the
 * context menu become actionTriggered, selectToggled and selectAllToggled signals for the page;
 * the view itself changes no cases. Column widths are shares of the viewport width: either the
 * model's weights normalised, or shares the user made by dragging, which rememberWidths stores per
 * case status and the constructor reads back. fitColumns reapplies the shares on every resize and
 * model reset, with fitting_ set so that its own resizes are not taken for drags. The action menu
 * is held in a QPointer and deletes itself when it closes.
 */
#include "ui/pages/case/case_table_view.h"

#include "manager/storage_manager.h"
#include "ui/pages/case/case_row_delegate.h"
#include "ui/pages/case/case_table_header.h"
#include "ui/pages/case/case_table_model.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

CaseTableView::CaseTableView(CaseTableModel *model, QWidget *parent) : QTableView(parent), model_(model) {
    auto *header = new CaseTableHeader(model, this);
    setHorizontalHeader(header);
    setModel(model);
    setItemDelegate(new CaseRowDelegate(model, this));
    setObjectName(QStringLiteral("caseTable"));
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QTableView { outline: none; background: white; border: none; }"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    connect(header, &CaseTableHeader::selectAllClicked, this, &CaseTableView::selectAllToggled);
    // Only a drag of the user's is remembered; the header also resizes sections itself (after a
    // reset, for the last section's stretch).
    connect(header, &QHeaderView::sectionResized, this, [this] {
        // fitting_ rules out fitColumns' own resizes, and the held left button tells a drag from
        // resizes the header makes by itself.
        if (!fitting_ && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
            rememberWidths();
        }
    });
    // A reset gives the header its default widths again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fitColumns();
        // After each load, this gives keyboard users a current row to act on.
        if (this->model()->rowCount() > 0 && !currentIndex().isValid()) {
            setCurrentIndex(this->model()->index(0, 0));
        }
    });
    const QStringList stored =
        StorageManager::getString(widthsKey(model->cases().status())).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A stored list is used only when it has one share per column, for example
    // "0.0500,0.3000,0.6500" for three columns. Otherwise the model's weights apply.
    if (stored.size() == model->columnCount()) {
        for (const QString &share : stored) {
            shares_.append(share.toDouble());
        }
    }
}

QString CaseTableView::widthsKey(CaseStatus status) {
    // Each status keeps its own widths, since each status has its own columns.
    return QStringLiteral("caseTableWidths") + caseStatusCode(status);
}

// The weights of the columns, or the user's own shares once they dragged a column.
QList<double> CaseTableView::shares() const {
    if (!shares_.isEmpty()) {
        return shares_;
    }
    QList<double> weights;
    double total = 0;
    // For example, weights 1, 3, 2 and 4 total 10 and give shares 0.1, 0.3, 0.2 and 0.4.
    for (int column = 0; column < model_->columnCount(); ++column) {
        weights.append(model_->weight(column));
        total += model_->weight(column);
    }
    for (double &weight : weights) {
        weight /= total;
    }
    return weights;
}

void CaseTableView::fitColumns() {
    // This is set around the loop so that the sectionResized handler ignores these resizes.
    fitting_ = true;
    const QList<double> columnShares = shares();
    const int width = viewport()->width();
    for (int column = 0; column < columnShares.size(); ++column) {
        // Each column gets its share of the viewport width, but at least 40 px: a 0.03 share of
        // 1000 px would be 30 px and becomes 40 px.
        horizontalHeader()->resizeSection(column, qMax(40, int(width * columnShares[column])));
    }
    fitting_ = false;
}

void CaseTableView::rememberWidths() {
    // The width is at least 1, so a zero-width viewport cannot cause a division by zero.
    const int width = qMax(1, viewport()->width());
    QStringList texts;
    shares_.clear();
    for (int column = 0; column < model_->columnCount(); ++column) {
        // A share is the section width over the viewport width; for example, 250 px of 1000 px
        // gives 0.2500. It is kept in shares_ so later fits follow it, and it is stored with four
        // decimals.
        const double share = double(horizontalHeader()->sectionSize(column)) / width;
        shares_.append(share);
        texts.append(QString::number(share, 'f', 4));
    }
    StorageManager::putString(widthsKey(model_->cases().status()), texts.join(QLatin1Char(',')));
}

void CaseTableView::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    // Refitting on every resize keeps the columns' proportions as the window changes size.
    fitColumns();
}

QRect CaseTableView::actionRect(int row, CaseRowAction action) const {
    // Action buttons exist only in the last column, and only when the model says that column is
    // the actions column.
    const int column = model_->columnCount() - 1;
    const int position = int(model_->actions().indexOf(action));
    if (!model_->isActionsColumn(column) || position < 0) {
        return {};
    }
    // The action's position in the group's action list picks its rect. value gives an empty rect
    // if the delegate returns fewer rects.
    return CaseRowDelegate::actionRects(visualRect(model_->index(row, column)), model_->actions()).value(position);
}

QRect CaseTableView::selectBoxRect(int row) const {
    if (!model_->hasSelectColumn()) {
        return {};
    }
    return CaseRowDelegate::boxRect(visualRect(model_->index(row, 0)));
}

void CaseTableView::mouseReleaseEvent(QMouseEvent *event) {
    // The base class handles the release first; after that, only a left release inside a cell
    // counts.
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (!index.isValid()) {
        return;
    }
    // A release anywhere in the select column toggles the tick, not only a release on the box
    // itself.
    if (model_->isSelectColumn(index.column())) {
        Q_EMIT selectToggled(index.row());
        return;
    }
    for (CaseRowAction action : model_->actions()) {
        // In other cells, a release acts only when it falls on an action's button.
        if (actionRect(index.row(), action).contains(at)) {
            Q_EMIT actionTriggered(index.row(), action);
            return;
        }
    }
}

std::optional<CaseRowAction> CaseTableView::actionOfKey(const QKeyEvent *event) const {
    const QList<CaseRowAction> &actions = model_->actions();
    if (actions.isEmpty()) {
        return std::nullopt;
    }
    // Return and keypad Enter run the first action. Keypad Enter carries KeypadModifier, which is
    // ignored, but any other modifier makes the key run nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        return plain ? std::optional(actions.first()) : std::nullopt;
    }
    // Other keys match when their key and modifiers equal an action's shortcut, for example Ctrl+U
    // for update.
    const QKeySequence pressed(event->keyCombination());
    for (CaseRowAction action : actions) {
        if (CaseTableModel::shortcutOf(action) == pressed) {
            return action;
        }
    }
    return std::nullopt;
}

void CaseTableView::keyPressEvent(QKeyEvent *event) {
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // Ctrl+A only ever ticks: the signal goes out only while not every case is ticked, and the
    // page's handler toggles. The key is consumed even in groups without select boxes.
    if (event->matches(QKeySequence::SelectAll)) {
        if (model_->hasSelectColumn() && !model_->cases().hasSelectedAll()) {
            Q_EMIT selectAllToggled();
        }
        return;
    }
    const bool menuKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        if (row >= 0) {
            showActionMenu(row, visualRect(currentIndex()).center());
        }
        return;
    }
    // Action keys and Space are consumed even when there is no current row, so they never reach
    // the base class.
    if (const std::optional<CaseRowAction> action = actionOfKey(event)) {
        if (row >= 0) {
            Q_EMIT actionTriggered(row, *action);
        }
        return;
    }
    if (event->key() == Qt::Key_Space) {
        if (row >= 0 && model_->hasSelectColumn()) {
            Q_EMIT selectToggled(row);
        }
        return;
    }
    // All other keys, such as the arrow keys, move the current row as usual.
    QTableView::keyPressEvent(event);
}

// A right click opens the menu of the clicked row; the Menu key (where the platform turns it into
// a context menu event as well) that of the current row, once.
void CaseTableView::contextMenuEvent(QContextMenuEvent *event) {
    event->accept();
    // The Menu key can arrive both as a key press and as a context menu event; if a menu is
    // already open, the first of the two opened it.
    if (actionMenu_ && actionMenu_->isVisible()) {
        return;
    }
    // A right click first makes the clicked row current, so the menu and later keys act on that
    // same row.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid()) {
            setCurrentIndex(index);
            showActionMenu(index.row(), event->pos());
        }
        return;
    }
    if (currentIndex().isValid()) {
        showActionMenu(currentIndex().row(), visualRect(currentIndex()).center());
    }
}

void CaseTableView::showActionMenu(int row, const QPoint &at) {
    // A stale current index or a point outside the table can give a row outside the model.
    if (model_->actions().isEmpty() || row < 0 || row >= model_->rowCount()) {
        return;
    }
    if (actionMenu_) {
        // Only one menu exists at a time; closing the old one deletes it.
        actionMenu_->close();
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("caseRowActions"));
    // Because the menu is deleted on close, actionMenu_, a QPointer, becomes null once the menu is
    // gone.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("案件操作"));
    for (CaseRowAction action : model_->actions()) {
        QAction *item = menu->addAction(CaseColumns::actionLabel(action));
        item->setShortcut(CaseTableModel::shortcutOf(action));
        item->setShortcutContext(Qt::WidgetShortcut);  // shown as a hint; the table handles the keys
        item->setShortcutVisibleInContextMenu(true);
        // row is captured by value when the menu opens, and each item reports that row with its
        // own action.
        connect(item, &QAction::triggered, this, [this, row, action] { Q_EMIT actionTriggered(row, action); });
    }
    actionMenu_ = menu;
    // at is in viewport coordinates, so it is mapped to global coordinates for the popup.
    menu->popup(viewport()->mapToGlobal(at));
}

// A cell cut by its width shows its whole text as a tooltip.
bool CaseTableView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        // The room for text is the cell width minus padding on both sides, measured with the
        // delegate's font so that the test matches what is drawn.
        const int room = visualRect(index).width() - 2 * CaseRowDelegate::cellPadding;
        if (index.isValid() && QFontMetrics(CaseRowDelegate::cellFont()).horizontalAdvance(text) > room) {
            // The tip is tied to the cell's rect, so it goes away when the pointer leaves that
            // cell.
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        } else {
            QToolTip::hideText();
        }
        // Tooltip events are always consumed here, so the base class shows none of its own.
        return true;
    }
    return QTableView::viewportEvent(event);
}
