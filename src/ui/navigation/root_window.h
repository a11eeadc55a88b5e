#pragma once

#include <QMainWindow>

class QStackedWidget;

// The top-level window that holds the main page stack.
class RootWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RootWindow(QWidget *parent = nullptr);

    QStackedWidget *mainStack() const { return mainStack_; }

private:
    QStackedWidget *mainStack_;
};
