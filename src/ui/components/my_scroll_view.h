#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// A scrolling column aligned to the top, with an optional bottom item fixed below it.
class MyScrollView : public QWidget {
    Q_OBJECT
public:
    explicit MyScrollView(QWidget *parent = nullptr, QMargins padding = QMargins(), QWidget *bottom = nullptr);
    void addChild(QWidget *child);
    // Removes and deletes every child of the column.
    void clear();

    QVBoxLayout *column() const { return column_; }
    // The scrolled widget that holds the column; transparent unless given a background.
    QWidget *content() const { return content_; }
    QScrollArea *scrollArea() const { return scroll_; }

private:
    QScrollArea *scroll_;
    QWidget *content_;
    QVBoxLayout *column_;
};
