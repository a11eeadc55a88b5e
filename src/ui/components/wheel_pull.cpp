/*
 * Watches wheel events on a widget through an event filter, adding up upward turns. It emits
 * pulled() once the sum reaches the distance while the content is at its top.
 */
#include "ui/components/wheel_pull.h"

#include <QWheelEvent>
#include <QWidget>

WheelPull::WheelPull(QWidget *over, std::function<bool()> atTop, int distance)
    : QObject(over), atTop_(std::move(atTop)), distance_(distance) {
    over->installEventFilter(this);
}

bool WheelPull::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        const bool atTop = !atTop_ || atTop_();
        // With no atTop function the content counts as at its top. Example with 240: notches of
        // 120 give 120, then 240, which fires. A downward turn, a purely horizontal turn or
        // leaving the top resets the count to 0.
        turned_ = delta > 0 && atTop ? turned_ + delta : 0;
        if (turned_ >= distance_) {
            turned_ = 0;
            Q_EMIT pulled();
        }
    }
    // The base call returns false, so the widget still scrolls normally.
    return QObject::eventFilter(watched, event);
}
