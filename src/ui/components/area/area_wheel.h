#pragma once

#include <QStringList>
#include <QWidget>

// One wheel of texts: the centre row is the choice. The mouse wheel, the arrow keys and a drag move
// it row by row (a drag follows the pointer and settles on the nearest row when released), a click
// on another row turns to that row; each move made by the user ends in currentIndexChanged().
// Rows are dark grey 14, one line, elided.
class AreaWheel : public QWidget {
    Q_OBJECT
public:
    explicit AreaWheel(const QString &accessibleName, QWidget *parent = nullptr);

    // New rows with the choice on `current` (clamped); no signal.
    void setItems(const QStringList &items, int current = 0);
    const QStringList &items() const { return items_; }
    int currentIndex() const { return current_; }
    QString currentText() const { return items_.value(current_); }

    // Moves the choice by `rows` (clamped to the list) as a user does.
    void step(int rows);

    QSize sizeHint() const override;

    static constexpr int rowHeight = 40;
    static constexpr int visibleRows = 5;

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int clamped(int index) const;
    // Sets the choice; tells listeners when it changed.
    void moveTo(int index);
    void describeChoice();

    QStringList items_;
    int current_ = 0;
    int wheelRemainder_ = 0;
    bool dragging_ = false;
    int pressY_ = 0;
    int pressIndex_ = 0;
    int dragOffset_ = 0;  // pixels the rows follow the pointer beyond the current row
};
