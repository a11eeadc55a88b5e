/*
 * A pill-shaped button whose state is secondsLeft_. A click starts a send through onSend_, a true
 * answer starts the countdown, and a one-second timer lowers the count until it reaches zero and
 * stops. showState runs after each change and turns the count into the text and enabled state, so
 * the button is disabled while seconds remain.
 */
#include "ui/components/sms_code_btn.h"

#include "ui/style/theme.h"

#include <QPointer>

SmsCodeBtn::SmsCodeBtn(Sender onSend, QWidget *parent, bool autoStart, const QColor &disabledColor, bool bordered,
                       SmsCodeCountdown countdown)
    : QPushButton(parent), onSend_(std::move(onSend)), countdown_(std::move(countdown)) {
    setObjectName(QStringLiteral("smsCodeButton"));
    setMinimumSize(86, 32);
    setMaximumHeight(32);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::font(12));
    // The border appears only when bordered; the disabled style removes it.
    const QString border = bordered ? QStringLiteral("0.8px solid %1").arg(Theme::css(Theme::brand())) : QStringLiteral("none");
    setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: %2; border-radius: 16px; padding: 0 12px; }"
                                 "QPushButton:disabled { background: %3; border: none; }")
                      .arg(Theme::css(Theme::brand()), border, Theme::css(disabledColor)));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &SmsCodeBtn::tick);
    connect(this, &QPushButton::clicked, this, [this] { send(); });
    // Before any countdown the count is zero, so the button starts enabled with the idle text.
    showState();
    if (autoStart) {
        startCountdown();
    }
}

QString SmsCodeBtn::label(int secondsLeft) const {
    // counted_ picks the text for zero seconds; with the defaults and 42 seconds left the text is
    // the prefix, then 42, then the suffix.
    if (secondsLeft <= 0) {
        return counted_ ? countdown_.again : countdown_.idle;
    }
    return countdown_.countingPrefix + QString::number(secondsLeft) + countdown_.countingSuffix;
}

void SmsCodeBtn::startCountdown() {
    secondsLeft_ = countdown_.seconds;
    counted_ = true;
    timer_.start();
    showState();
}

QCoro::Task<> SmsCodeBtn::send() {
    // A tap while a send is awaited or the countdown runs does nothing, and neither does one with
    // no sender.
    if (sending_ || secondsLeft_ > 0 || !onSend_) {
        co_return;
    }
    // The QPointer lets the coroutine see that the button was destroyed during the await and stop
    // before touching its members.
    QPointer<SmsCodeBtn> self(this);
    sending_ = true;
    const bool sent = co_await onSend_();
    if (!self) {
        co_return;
    }
    sending_ = false;
    // A false answer leaves the count at zero, so the button stays enabled for another try.
    if (sent) {
        startCountdown();
    }
}

void SmsCodeBtn::tick() {
    // With 60 seconds, the sixtieth tick reaches zero, stops the timer and re-enables the button
    // with the again text.
    secondsLeft_ -= 1;
    if (secondsLeft_ <= 0) {
        // The clamp keeps showState's test for exactly zero true even when the count started at
        // zero or below.
        secondsLeft_ = 0;
        timer_.stop();
    }
    showState();
}

void SmsCodeBtn::showState() {
    setText(label(secondsLeft_));
    setEnabled(secondsLeft_ == 0);
}
