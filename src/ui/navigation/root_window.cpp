#include "ui/navigation/root_window.h"

#include "config/build_config.h"
#include "ui/pages/login/splash_page.h"

#include <QStackedWidget>

RootWindow::RootWindow(QWidget *parent) : QMainWindow(parent), mainStack_(new QStackedWidget(this)) {
    setWindowTitle(buildConfig().displayName);
    resize(1200, 760);
    setMinimumSize(800, 560);
    setCentralWidget(mainStack_);
    mainStack_->addWidget(new SplashPage(mainStack_));
}
