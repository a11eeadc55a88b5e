#pragma once

#include "ui/style/theme.h"

#include <QColor>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <qcoro/qcorotask.h>

// "获取验证码" with its 60-second countdown. A tap runs `onSend` (ignored while a send runs or
// the countdown is on); when it answers true the button counts "获取验证码（N s）" down to 0.
class SmsCodeBtn : public QPushButton {
    Q_OBJECT
public:
    using Sender = std::function<QCoro::Task<bool>()>;

    explicit SmsCodeBtn(Sender onSend, QWidget *parent = nullptr, bool autoStart = false,
                        const QColor &disabledColor = Theme::mutedText(), bool bordered = false);

    int secondsLeft() const { return secondsLeft_; }
    void startCountdown();

    static constexpr int countdownSeconds = 60;
    static QString label(int secondsLeft);

private:
    QCoro::Task<> send();
    void tick();
    void showState();

    Sender onSend_;
    QTimer timer_;
    int secondsLeft_ = 0;
    bool sending_ = false;
};
