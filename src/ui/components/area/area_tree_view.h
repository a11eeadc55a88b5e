#pragma once

#include <QListView>

#include <optional>

class AreaTreeRowModel;

// The rows of an area tree, each 36 high and indented 14 + 20 × depth: an arrow (down when
// expanded, right when collapsed, none without sub-areas), in the multi-choice form a circular
// check box, and the name. It tells which part of a row was tapped; Space taps the check box,
// Return the name, Right and Left the rest of the row of a collapsed or expanded area.
class AreaTreeView : public QListView {
    Q_OBJECT
public:
    enum class Part { check, name, elsewhere };

    AreaTreeView(AreaTreeRowModel *rows, bool withChecks, QWidget *parent = nullptr);

    // The part of the row under a point in the viewport; no value outside the rows.
    std::optional<Part> partAt(const QPoint &position) const;
    // Where a part of a row lies in the viewport (for tests and screen readers).
    QRect partRect(int row, Part part) const;

    static constexpr int rowHeight = 36;

Q_SIGNALS:
    void rowTapped(int row, AreaTreeView::Part part);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    AreaTreeRowModel *rows_;
    bool withChecks_;
};
