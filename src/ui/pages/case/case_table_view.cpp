#include "ui/pages/case/case_table_view.h"

#include "manager/storage_manager.h"
#include "ui/pages/case/case_row_delegate.h"
#include "ui/pages/case/case_table_header.h"
#include "ui/pages/case/case_table_model.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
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
        if (!fitting_ && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
            rememberWidths();
        }
    });
    // A reset gives the header its default widths again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fitColumns();
        if (this->model()->rowCount() > 0 && !currentIndex().isValid()) {
            setCurrentIndex(this->model()->index(0, 0));
        }
    });
    const QStringList stored =
        StorageManager::getString(widthsKey(model->cases().status())).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (stored.size() == model->columnCount()) {
        for (const QString &share : stored) {
            shares_.append(share.toDouble());
        }
    }
}

QString CaseTableView::widthsKey(CaseStatus status) {
    return QStringLiteral("caseTableWidths") + caseStatusCode(status);
}

// The weights of the columns, or the user's own shares once they dragged a column.
QList<double> CaseTableView::shares() const {
    if (!shares_.isEmpty()) {
        return shares_;
    }
    QList<double> weights;
    double total = 0;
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
    fitting_ = true;
    const QList<double> columnShares = shares();
    const int width = viewport()->width();
    for (int column = 0; column < columnShares.size(); ++column) {
        horizontalHeader()->resizeSection(column, qMax(40, int(width * columnShares[column])));
    }
    fitting_ = false;
}

void CaseTableView::rememberWidths() {
    const int width = qMax(1, viewport()->width());
    QStringList texts;
    shares_.clear();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const double share = double(horizontalHeader()->sectionSize(column)) / width;
        shares_.append(share);
        texts.append(QString::number(share, 'f', 4));
    }
    StorageManager::putString(widthsKey(model_->cases().status()), texts.join(QLatin1Char(',')));
}

void CaseTableView::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

QRect CaseTableView::actionRect(int row, CaseRowAction action) const {
    const int column = model_->columnCount() - 1;
    const int position = int(model_->actions().indexOf(action));
    if (!model_->isActionsColumn(column) || position < 0) {
        return {};
    }
    return CaseRowDelegate::actionRects(visualRect(model_->index(row, column)), model_->actions()).value(position);
}

QRect CaseTableView::selectBoxRect(int row) const {
    if (!model_->hasSelectColumn()) {
        return {};
    }
    return CaseRowDelegate::boxRect(visualRect(model_->index(row, 0)));
}

void CaseTableView::mouseReleaseEvent(QMouseEvent *event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (!index.isValid()) {
        return;
    }
    if (model_->isSelectColumn(index.column())) {
        Q_EMIT selectToggled(index.row());
        return;
    }
    for (CaseRowAction action : model_->actions()) {
        if (actionRect(index.row(), action).contains(at)) {
            Q_EMIT actionTriggered(index.row(), action);
            return;
        }
    }
}

void CaseTableView::keyPressEvent(QKeyEvent *event) {
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (event->matches(QKeySequence::SelectAll)) {
        if (model_->hasSelectColumn() && !model_->cases().hasSelectedAll()) {
            Q_EMIT selectAllToggled();
        }
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (row >= 0 && model_->hasSelectColumn()) {
            Q_EMIT selectToggled(row);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row >= 0 && model_->actions().contains(CaseRowAction::view)) {
            Q_EMIT actionTriggered(row, CaseRowAction::view);
        }
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

// A cell cut by its width shows its whole text as a tooltip.
bool CaseTableView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        const int room = visualRect(index).width() - 2 * CaseRowDelegate::cellPadding;
        if (index.isValid() && QFontMetrics(CaseRowDelegate::cellFont()).horizontalAdvance(text) > room) {
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}
