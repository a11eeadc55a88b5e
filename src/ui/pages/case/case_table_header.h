#pragma once

#include <QHeaderView>

class CaseTableModel;

// The title row of a case table; with select boxes its first section is the select-all box,
// ticked while every loaded case is ticked.
class CaseTableHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int height = 40;

    explicit CaseTableHeader(CaseTableModel *model, QWidget *parent = nullptr);

Q_SIGNALS:
    void selectAllClicked();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CaseTableModel *model_;
};
