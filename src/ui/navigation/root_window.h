#pragma once

#include <QMainWindow>

class PageStack;

// The top-level window: the main page stack, starting with the route "splash", under the
// window's toasts and loading overlay. It opens where the user left it.
class RootWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RootWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PageStack *mainStack_;
};
