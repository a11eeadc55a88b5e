#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class BankCardVerifyPhoneModel;
class QPushButton;
class SmsInputTextField;
class UserService;

// Reached by its route only: a code is sent to the given number when the page opens, and the page
// closes with {"smsCodeId", "smsCode"} once six digits are typed. The button counts 120 seconds down;
// at zero it asks for a new code.
class BankCardAddVerifyPhonePage : public QWidget {
    Q_OBJECT
public:
    BankCardAddVerifyPhonePage(UserService &service, const QString &mobile, QWidget *parent = nullptr);
    ~BankCardAddVerifyPhonePage() override;

    static constexpr int countdownSeconds = 120;

    SmsInputTextField *codeInput() const { return input_; }
    QPushButton *button() const { return button_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    QCoro::Task<> requestCode();
    void tick();
    void press();
    void showButton();

    std::shared_ptr<BankCardVerifyPhoneModel> model_;
    SmsInputTextField *input_;
    QPushButton *button_;
    QTimer countdown_;
    int secondsLeft_ = 0;
};
