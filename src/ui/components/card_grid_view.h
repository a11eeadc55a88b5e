#pragma once

#include <QListView>

// Cards in as many columns as whole unit widths fit (at least one), the cells stretched to share
// the width evenly. The cards are painted by a delegate, never widgets, so a long list costs what
// its visible cards cost. A click or Enter on a card opens it.
class CardGridView : public QListView {
    Q_OBJECT
public:
    // unitSize: the narrowest a card may be, and its height.
    explicit CardGridView(QSize unitSize, QWidget *parent = nullptr);

    QSize unitSize() const { return unitSize_; }
    int columnsFor(int width) const;
    int columnCount() const;

Q_SIGNALS:
    void cardOpened(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitCells();

    QSize unitSize_;
};
