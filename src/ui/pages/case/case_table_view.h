#pragma once

#include "ui/pages/case/case_columns.h"

#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <optional>

class CaseTableModel;

// The table of one case group: select boxes (with select-all in the title row), one-line cells
// that show their whole text as a tooltip when cut, and the row actions as buttons. Columns share
// the width by weight and follow the window; widths a user drags are kept per group.
// Keys: Up/Down move the current row, Space ticks it, Enter runs its first action ("接单" or
// "查看"), Ctrl+U "更新", Ctrl+A ticks all; the Menu key, Shift+F10 or a right click open a menu of
// the row's actions.
class CaseTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    CaseTableView(CaseTableModel *model, QWidget *parent = nullptr);

    CaseTableModel *caseModel() const { return model_; }
    // Where an action's button of a row is drawn, in viewport coordinates (tests, clicks).
    QRect actionRect(int row, CaseRowAction action) const;
    QRect selectBoxRect(int row) const;
    // The menu of a row's actions while it is open.
    QMenu *actionMenu() const { return actionMenu_; }
    // Opens the menu of the row's actions at a point of the viewport; nothing for a group without actions.
    void showActionMenu(int row, const QPoint &at);

    // The storage key of the widths of a group's columns.
    static QString widthsKey(CaseStatus status);

Q_SIGNALS:
    void actionTriggered(int row, CaseRowAction action);
    void selectToggled(int row);
    void selectAllToggled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitColumns();
    // The action whose key this is, for the current row.
    std::optional<CaseRowAction> actionOfKey(const QKeyEvent *event) const;
    void rememberWidths();
    QList<double> shares() const;

    CaseTableModel *model_;
    QPointer<QMenu> actionMenu_;
    QList<double> shares_;
    bool fitting_ = false;
};
