/*
 * Shows a tray notification when a notice arrives while the anchor's window is not active, and
 * brings that window forward when the user clicks the notification or the tray icon. The presenter
 * is the one output path. The constructor points it at the tray's showMessage only when a tray
 * exists, so without a tray, and with no presenter set by a test, notify does nothing.
 */
#include "ui/pages/root/desktop_notifier.h"

#include "config/build_config.h"

#include <QIcon>
#include <QSystemTrayIcon>
#include <QWidget>

DesktopNotifier::DesktopNotifier(QWidget *anchor, std::function<void()> onOpened, QObject *parent)
    : QObject(parent), anchor_(anchor), onOpened_(std::move(onOpened)) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/icon_tray.svg")), this);
        tray_->setToolTip(buildConfig().displayName);
        connect(tray_, &QSystemTrayIcon::messageClicked, this, &DesktopNotifier::raiseWindow);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Only a plain click (Trigger) raises the window; double clicks and context-menu
            // requests are ignored.
            if (reason == QSystemTrayIcon::Trigger) {
                raiseWindow();
            }
        });
        tray_->show();
        presenter_ = [this](const QString &title, const QString &text) {
            tray_->showMessage(title, text, QIcon(QStringLiteral(":/images/icon_tray.svg")));
        };
    }
}

DesktopNotifier::~DesktopNotifier() = default;

// anchor_ is a QPointer, so once the anchor is destroyed this returns null instead of a dangling
// pointer.
QWidget *DesktopNotifier::window() const { return anchor_ ? anchor_->window() : nullptr; }

void DesktopNotifier::notify(const QString &kindLabel, const QString &title) {
    const QWidget *shown = window();
    // Stays silent while the window is active; a null window does not block the message.
    if (!presenter_ || (shown && shown->isActiveWindow())) {
        return;
    }
    presenter_(kindLabel, title);
}

void DesktopNotifier::raiseWindow() {
    // The window is un-minimised, shown, raised and activated in that order; onOpened_ runs even
    // when the window is gone.
    if (QWidget *shown = window()) {
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);  // a maximised one stays so
        shown->show();
        shown->raise();
        shown->activateWindow();
    }
    if (onOpened_) {
        onOpened_();
    }
}
