/*
 * Asks for an SMS code as soon as it opens and hands it back to the route that pushed it. One
 * button does two jobs, chosen by secondsLeft_. While the countdown runs, it submits the typed
 * code with the model's smsCodeId. At zero, it clears the input, requests a new code and restarts
 * the countdown.
 */
#include "ui/pages/bank_card/bank_card_add_verify_phone_page.h"

#include "ui/components/my_app_bar.h"
#include "ui/components/sms_input_text_field.h"
#include "ui/navigation/app_router.h"
#include "ui/style/theme.h"
#include "view_model/bank_card/bank_card_verify_phone_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int codeLength = 6;

}  // namespace

BankCardAddVerifyPhonePage::BankCardAddVerifyPhonePage(UserService &service, const QString &mobile, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<BankCardVerifyPhoneModel>(service, mobile)),
      input_(new SmsInputTextField({}, this)), button_(new QPushButton(this)) {
    setObjectName(QStringLiteral("bankCardAddVerifyPhone"));
    Theme::fillBackground(this, Qt::white);
    auto *prompt = new QLabel(QStringLiteral("请输入手机号验证码"), this);
    Theme::styleText(prompt, 18, Theme::black(), true);
    button_->setObjectName(QStringLiteral("verifyPhoneButton"));
    button_->setFixedHeight(44);
    button_->setFont(Theme::font(15));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setStyleSheet(Theme::filledButtonStyle(22));
    connect(button_, &QPushButton::clicked, this, &BankCardAddVerifyPhonePage::press);
    countdown_.setInterval(1000);
    connect(&countdown_, &QTimer::timeout, this, &BankCardAddVerifyPhonePage::tick);
    auto *body = new QVBoxLayout();
    body->setContentsMargins(24, 32, 24, 24);
    body->setSpacing(28);
    body->addWidget(prompt);
    body->addWidget(input_, 0, Qt::AlignHCenter);
    body->addWidget(button_);
    body->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(
        QStringLiteral("添加银行卡"), [this] { Navigator::pop(this); }, this));
    layout->addLayout(body, 1);
    // Called before the request, so the button reads "重新获取验证码" until a code is sent. A failed
    // request leaves it that way.
    showButton();
    requestCode();
    input_->field()->setFocus();
}

BankCardAddVerifyPhonePage::~BankCardAddVerifyPhonePage() { model_->dispose(); }

QCoro::Task<> BankCardAddVerifyPhonePage::requestCode() {
    QPointer<BankCardAddVerifyPhonePage> self(this);
    // This copy keeps the model alive across the await even if the page is destroyed; the self
    // check then stops the rest.
    const std::shared_ptr<BankCardVerifyPhoneModel> model = model_;
    const bool sent = co_await model->requestCode();
    if (!self || !sent) {
        co_return;
    }
    secondsLeft_ = countdownSeconds;
    countdown_.start();
    showButton();
}

void BankCardAddVerifyPhonePage::tick() {
    // Clamped at 0, so a late tick cannot go negative. At 0 the timer stops and the button
    // switches to asking for a new code.
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    if (secondsLeft_ == 0) {
        countdown_.stop();
    }
    showButton();
}

void BankCardAddVerifyPhonePage::showButton() {
    button_->setText(secondsLeft_ > 0 ? QStringLiteral("确认提交(%1s)").arg(secondsLeft_)
                                      : QStringLiteral("重新获取验证码"));
}

void BankCardAddVerifyPhonePage::press() {
    if (secondsLeft_ > 0) {
        // Needs at least six characters and a code id from a sent request; otherwise the press
        // does nothing. Once the countdown reaches zero, a typed code can no longer be submitted,
        // only a new one requested.
        if (input_->text().size() >= codeLength && model_->smsCodeId()) {
            Navigator::pop(this, QVariantMap{{QStringLiteral("smsCodeId"), *model_->smsCodeId()},
                                             {QStringLiteral("smsCode"), input_->text()}});
        }
        return;
    }
    // The old code is cleared before a new one is requested.
    input_->field()->clear();
    requestCode();
}
