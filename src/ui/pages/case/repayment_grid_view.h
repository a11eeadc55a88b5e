#pragma once

#include <QListView>

// Cards in as many columns as whole card widths fit (at least one), sharing the width evenly;
// the cards are painted by a delegate, so that long lists cost what the visible cards cost.
class RepaymentGridView : public QListView {
    Q_OBJECT
public:
    static constexpr int cardWidth = 360;
    static constexpr int cardHeight = 190;

    explicit RepaymentGridView(QWidget *parent = nullptr);

    static int columnsFor(int width);
    int columns() const { return columnsFor(viewport()->width()); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGrid();
};
