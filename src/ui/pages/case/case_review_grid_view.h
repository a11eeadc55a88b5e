#pragma once

#include <QListView>

// The review cards in as many columns as whole card widths fit (at least one), the cells
// stretched to share the width; the cards are painted by a delegate, never widgets. A click or
// Enter on a card opens it.
class CaseReviewGridView : public QListView {
    Q_OBJECT
public:
    static constexpr int unitWidth = 270;
    static constexpr int cellHeight = 96;

    explicit CaseReviewGridView(QWidget *parent = nullptr);

    static int columnsFor(int width);
    int columnCount() const;

Q_SIGNALS:
    void cardOpened(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitCells();
};
