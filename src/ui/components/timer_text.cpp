/*
 * Shows a prefix followed by the days, hours and minutes elapsed since a parsed moment. The text
 * is refreshed every 10 seconds, but only while the label is visible. Without a moment, only the
 * prefix is shown and the timer never starts.
 */
#include "ui/components/timer_text.h"

#include "util/date_util.h"

TimerText::TimerText(const QString &prefix, const std::optional<QString> &dateTime, QWidget *parent)
    : QLabel(prefix, parent), prefix_(prefix) {
    if (dateTime) {
        since_ = DateUtil::getDateTime(*dateTime);
    }
    timer_.setInterval(10000);
    connect(&timer_, &QTimer::timeout, this, &TimerText::refresh);
    refresh();
}

// Example: 1505 minutes gives 1 day (1505/60 = 25, 25/24 = 1), 1 hour (25 % 24) and 5 minutes
// (1505 % 60).
QString TimerText::elapsedText(const QString &prefix, qint64 minutes) {
    minutes = qMax<qint64>(0, minutes);  // a moment ahead of a local clock that is behind
    const qint64 days = minutes / 60 / 24;
    const qint64 hours = (minutes / 60) % 24;
    return prefix + QString::number(days) + QStringLiteral("天") + QString::number(hours) + QStringLiteral("小时") +
           QString::number(minutes % 60) + QStringLiteral("分钟");
}

void TimerText::refresh() {
    if (!since_) {
        setText(prefix_);
        return;
    }
    // secsTo is negative while the moment lies ahead; elapsedText clamps that to 0 minutes.
    setText(elapsedText(prefix_, since_->secsTo(QDateTime::currentDateTime()) / 60));
}

void TimerText::showEvent(QShowEvent *event) {
    QLabel::showEvent(event);
    if (since_) {
        refresh();
        timer_.start();
    }
}

void TimerText::hideEvent(QHideEvent *event) {
    QLabel::hideEvent(event);
    // showEvent refreshes and restarts the timer, so the text is never stale when the label
    // reappears.
    timer_.stop();
}
