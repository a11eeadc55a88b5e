/*
 * Creates toasts as labels over a watched window and sizes each one to its text. Each toast fades
 * in, waits displayMs, then fades out and is deleted. toasts_ holds guarded pointers, so
 * layoutToasts skips any toast already destroyed. The stack is recentred when a toast is added,
 * when one is removed, and when the window resizes, which the host sees through an event filter on
 * the window.
 */
#include "ui/components/toast_host.h"

#include "ui/style/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// Animates the opacity effect the toast already carries, so the effect must be set before the
// first fade. The animation is parented to the toast and deletes itself when stopped.
QPropertyAnimation *fade(QLabel *toast, qreal from, qreal to) {
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(toast->graphicsEffect());
    auto *animation = new QPropertyAnimation(effect, "opacity", toast);
    animation->setDuration(ToastHost::fadeMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

}  // namespace

ToastHost::ToastHost(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

void ToastHost::show(const QString &text) {
    // A null string shows nothing, while an empty one still makes a toast.
    if (!window_ || text.isNull()) {
        return;
    }
    auto *toast = new QLabel(text, window_);
    toast->setObjectName(QStringLiteral("toast"));
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setAlignment(Qt::AlignCenter);
    toast->setWordWrap(true);
    toast->setFont(Theme::font(15));
    toast->setStyleSheet(
        QStringLiteral("QLabel#toast { color: white; background: %1; border-radius: 10px; padding: 4px 8px; }")
            .arg(Theme::css(Theme::toastBackground())));
    // As wide as the text needs, up to two thirds of the window; longer texts wrap.
    const int maxWidth = qMax(200, window_->width() * 2 / 3);
    // The 16 matches the style sheet's 8 px left and right padding, and the height below adds its
    // 4 + 4 vertical padding; both add 2 more. Example: in a 600-wide window, maxWidth is 400, so
    // text 500 wide (518 with room) is capped at 400 and wraps within 382.
    const int textWidth = toast->fontMetrics().horizontalAdvance(text) + 16 + 2;
    const int width = qMin(maxWidth, textWidth);
    toast->setFixedWidth(width);
    const QRect textRect = toast->fontMetrics().boundingRect(QRect(0, 0, width - 16 - 2, 10000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, text);
    toast->setFixedHeight(textRect.height() + 8 + 2);
    toast->setGraphicsEffect(new QGraphicsOpacityEffect(toast));
    toasts_.append(toast);
    layoutToasts();
    toast->show();
    toast->raise();
    fade(toast, 0.0, 1.0);
    // The toast is the timer's context, so the callback never runs for a toast already destroyed.
    QTimer::singleShot(displayMs, toast, [this, toast] { fadeOut(toast); });
}

void ToastHost::fadeOut(QLabel *toast) {
    QPropertyAnimation *animation = fade(toast, 1.0, 0.0);
    // The toast is removed from the list before the relayout, so the remaining toasts close up
    // over its space.
    connect(animation, &QPropertyAnimation::finished, toast, [this, toast] {
        toasts_.removeAll(toast);
        toast->deleteLater();
        layoutToasts();
    });
}

QList<QLabel *> ToastHost::visibleToasts() const {
    QList<QLabel *> visible;
    for (const auto &toast : toasts_) {
        if (toast) {
            visible.append(toast);
        }
    }
    return visible;
}

// Centred as a group, one under the other.
void ToastHost::layoutToasts() {
    if (!window_) {
        return;
    }
    const QList<QLabel *> visible = visibleToasts();
    const int spacing = 8;
    int total = 0;
    for (QLabel *toast : visible) {
        total += toast->height() + spacing;
    }
    // Adding one spacing back drops the trailing gap. Example: two toasts 40 high in a 400-high
    // window give total 96 and y = 156; the group of 88 is then centred from 156 to 244.
    int y = (window_->height() - total + spacing) / 2;
    for (QLabel *toast : visible) {
        toast->move((window_->width() - toast->width()) / 2, y);
        y += toast->height() + spacing;
    }
}

bool ToastHost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        layoutToasts();
    }
    // The filter only observes: the base call lets the window still handle its resize.
    return QObject::eventFilter(watched, event);
}
