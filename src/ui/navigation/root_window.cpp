/*
 * Sets up the main window: the title from the build config, a minimum size, the saved or default
 * placement, the page stack as the central widget, and the splash route pushed without animation.
 * Closing the window saves its placement for the next start.
 */
#include "ui/navigation/root_window.h"

#include "config/build_config.h"
#include "ui/components/window_feedback.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/navigation/window_placement.h"

#include <QCloseEvent>

RootWindow::RootWindow(QWidget *parent) : QMainWindow(parent), mainStack_(new PageStack(this)) {
    setWindowTitle(buildConfig().displayName);
    setMinimumSize(800, 560);
    // The placement is restored before the window is shown; 1200×760 is only the size used when
    // nothing was saved.
    WindowPlacement::restore(this, QSize(1200, 760));
    setCentralWidget(mainStack_);
    new WindowFeedback(this);  // toasts and the loading overlay over this window
    const AppRouter::Route splash = AppRouter::generateRoute(QStringLiteral("splash"));
    mainStack_->push(splash.page, PageStack::Transition::none);
}

void RootWindow::closeEvent(QCloseEvent *event) {
    // Saving on every close means the next start reopens at the geometry the window had when it
    // was last closed.
    WindowPlacement::save(this);
    QMainWindow::closeEvent(event);
}
