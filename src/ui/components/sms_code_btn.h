#pragma once

#include "ui/style/theme.h"

#include <QColor>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <qcoro/qcorotask.h>

// How long an SMS code button waits before it may ask again, and what it reads meanwhile.
struct SmsCodeCountdown {
    int seconds = 60;
    QString idle = QStringLiteral("获取验证码");              // before the first code
    QString again = QStringLiteral("获取验证码");             // once a countdown has run out
    QString countingPrefix = QStringLiteral("获取验证码（");  // then the seconds left,
    QString countingSuffix = QStringLiteral(" s）");          // then this
};

// A button that asks for an SMS code and then counts down before it may ask again. A tap runs
// `onSend` (ignored while a send runs or the countdown is on); when it answers true the button
// counts down. How long, and what it reads, is the caller's (by default the login page's).
class SmsCodeBtn : public QPushButton {
    Q_OBJECT
public:
    using Sender = std::function<QCoro::Task<bool>()>;

    explicit SmsCodeBtn(Sender onSend, QWidget *parent = nullptr, bool autoStart = false,
                        const QColor &disabledColor = Theme::mutedText(), bool bordered = false,
                        SmsCodeCountdown countdown = SmsCodeCountdown());

    int secondsLeft() const { return secondsLeft_; }
    void startCountdown();
    // What the button reads with this many seconds left.
    QString label(int secondsLeft) const;

private:
    QCoro::Task<> send();
    void tick();
    void showState();

    Sender onSend_;
    SmsCodeCountdown countdown_;
    bool counted_ = false;  // a countdown has run
    QTimer timer_;
    int secondsLeft_ = 0;
    bool sending_ = false;
};
