/*
 * Installs itself as an event filter on the whole application and removes it when destroyed, if
 * the application still exists. watch() stores one predicate. The first matching paint event
 * clears it and queues painted(), so each watch() yields at most one signal.
 */
#include "app/paint_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintWatcher::PaintWatcher(QObject *parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatcher::~PaintWatcher() {
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void PaintWatcher::watch(Match match) { match_ = std::move(match); }

bool PaintWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (match_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        match_(static_cast<QWidget *>(watched))) {
        // Clearing first keeps later paints of the same frame from queuing more signals.
        match_ = {};
        // Queued: the rest of the frame is painted and flushed within the event being delivered.
        QMetaObject::invokeMethod(this, &PaintWatcher::painted, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
