/*
 * Keeps the window's geometry as Base64 text under one storage key and puts it back on the next
 * start. When nothing is stored, or Qt rejects the stored bytes, the window is instead centred on
 * its screen at the default size, shrunk to fit.
 */
#include "ui/navigation/window_placement.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace WindowPlacement {

namespace {

void centre(QWidget *window, QSize size) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window only gets the size and no position.
    if (!screen) {
        window->resize(size);
        return;
    }
    const QRect available = screen->availableGeometry();
    // boundedTo clamps each side on its own: a 1200×760 default on a 1024×700 available area
    // becomes 1024×700, centred in that area.
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.boundedTo(available.size()), available));
}

}  // namespace

void restore(QWidget *window, QSize defaultSize) {
    const QByteArray saved = QByteArray::fromBase64(StorageManager::getString(StorageKeys::windowGeometry).toLatin1());
    // Qt moves a geometry whose screen is gone onto one that is there.
    if (saved.isEmpty() || !window->restoreGeometry(saved)) {
        centre(window, defaultSize);
    }
}

void save(const QWidget *window) {
    StorageManager::putString(StorageKeys::windowGeometry, QString::fromLatin1(window->saveGeometry().toBase64()));
}

}  // namespace WindowPlacement
