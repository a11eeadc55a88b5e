#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

// Label-value cells, one line each, in as many columns as whole `unitWidth`s fit into the
// grid's width (at least one). The columns follow the width as the window is resized.
class LabelValueGrid : public QWidget {
    Q_OBJECT
public:
    explicit LabelValueGrid(int unitWidth, QWidget *parent = nullptr);

    // `breakAnywhere`: a long value (a case number) may wrap between any two characters.
    void addCell(const QString &label, const QString &value, bool breakAnywhere = false);
    int columnCount() const { return columns_; }
    // The value label of a cell, for tests.
    QLabel *valueAt(int index) const;

    static int columnsFor(int width, int unitWidth);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reflow(int columns);

    int unitWidth_;
    int columns_ = 1;
    QGridLayout *grid_;
    QList<QWidget *> cells_;
};
