#pragma once

#include <QWidget>

class QVBoxLayout;

// A scrolling column aligned to the top, with an optional bottom item fixed below it.
class MyScrollView : public QWidget {
    Q_OBJECT
public:
    explicit MyScrollView(QWidget *parent = nullptr, QMargins padding = QMargins(), QWidget *bottom = nullptr);
    void addChild(QWidget *child);

private:
    QVBoxLayout *column_;
};
