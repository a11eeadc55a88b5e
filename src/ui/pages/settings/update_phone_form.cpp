/*
 * Builds one step of changing the login number: a number field, a code field with an SMS code
 * button beside it, and a step button, all steered by the Settings callbacks. The code button
 * calls sendCode, which checks the number with refuseNumber and then asks the shared model for a
 * code under a progress dialog. The step button and Return in the code field call submit, which
 * checks the number and the code, runs the step's submit callback under the same dialog and, on
 * success, calls onDone. busy_ keeps a second submit out while one is still awaited.
 */
#include "ui/pages/settings/update_phone_form.h"

#include "manager/feedback.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/sms_code_btn.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/style/theme.h"
#include "util/input_type.h"
#include "view_model/settings/update_phone_model.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both fields get these as their text length; the code field also gets codeLength as its maximum
// length in the constructor.
constexpr int numberLength = 11;
constexpr int codeLength = 6;

// Every field built here is vertical, unstarred, of the phone input type and has the hint 请输入; its
// title is also used as the line edit's accessible name.
LabelledTextField *phoneField(const QString &title, int length, QWidget *parent) {
    LabelledTextField::Settings settings;
    settings.title = title;
    settings.hint = QStringLiteral("请输入");
    settings.inputType = InputType::phone;
    settings.textLength = length;
    settings.showStar = false;
    auto *field = new LabelledTextField(LabelledTextField::Form::vertical, settings, parent);
    field->field()->setAccessibleName(title);
    return field;
}

}  // namespace

UpdatePhoneForm::UpdatePhoneForm(UserService &service, Settings settings, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<UpdatePhoneModel>(service)), settings_(std::move(settings)),
      number_(phoneField(settings_.numberTitle, numberLength, this)),
      code_(phoneField(QStringLiteral("输入手机验证码"), codeLength, this)),
      codeButton_(new SmsCodeBtn([this] { return sendCode(); }, this)),
      button_(new QPushButton(settings_.buttonText, this)) {
    setObjectName(QStringLiteral("updatePhoneForm"));
    Theme::fillBackground(this, Qt::white);
    // A phone field takes eleven digits whatever its length; a code has six.
    code_->field()->setMaxLength(codeLength);
    // A null fixedNumber leaves the field editable, but an empty non-null one still fills and
    // locks it.
    if (!settings_.fixedNumber.isNull()) {
        number_->setText(settings_.fixedNumber);
        number_->field()->setReadOnly(true);
    }
    codeButton_->setObjectName(QStringLiteral("smsCodeButton"));
    button_->setObjectName(QStringLiteral("updatePhoneButton"));
    button_->setFixedHeight(44);
    button_->setFont(Theme::font(15));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setStyleSheet(Theme::filledButtonStyle(22));
    // Both the button and Return in the code field run submit and discard its task; busy_ is what
    // keeps these runs from overlapping.
    connect(button_, &QPushButton::clicked, this, [this] { submit(); });
    connect(code_->field(), &QLineEdit::returnPressed, this, [this] { submit(); });
    auto *codeRow = new QHBoxLayout();
    codeRow->setSpacing(12);
    codeRow->addWidget(code_, 1);
    codeRow->addWidget(codeButton_, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 8, 20, 20);
    layout->setSpacing(4);
    layout->addWidget(number_);
    layout->addLayout(codeRow);
    layout->addSpacing(32);
    layout->addWidget(button_);
    layout->addStretch();
}

// sendCode and submit hold their own copies of the model pointer, so the model may outlive the
// form; dispose is called here all the same.
UpdatePhoneForm::~UpdatePhoneForm() { model_->dispose(); }

// Answers false without a request when refuseNumber gives a reason, which is shown as info;
// otherwise answers the model's result, awaited under the progress dialog.
QCoro::Task<bool> UpdatePhoneForm::sendCode() {
    const QString number = number_->text();
    if (const std::optional<QString> refused = settings_.refuseNumber(number)) {
        Feedback::showInfo(*refused);
        co_return false;
    }
    // The local copy keeps the model alive across the await even if the form is deleted in the
    // meantime.
    const std::shared_ptr<UpdatePhoneModel> model = model_;
    QCoro::Task<bool> request = model->sendSmsCode(number);
    const bool sent = co_await showProgressDialog(std::move(request));
    co_return sent;
}

QCoro::Task<> UpdatePhoneForm::submit() {
    // A submit that is already awaiting its result makes this call do nothing.
    if (busy_) {
        co_return;
    }
    const QString number = number_->text();
    const QString code = code_->text();
    // The number's reason comes first; an empty code is reported only when the number passes.
    std::optional<QString> refused = settings_.refuseNumber(number);
    if (!refused && code.isEmpty()) {
        refused = QStringLiteral("请输入验证码");
    }
    if (refused) {
        Feedback::showInfo(*refused);
        co_return;
    }
    busy_ = true;
    // The form may be deleted while the dialog is awaited; self turns null then, and no member is
    // used after the await until it has been checked.
    QPointer<UpdatePhoneForm> self(this);
    const std::shared_ptr<UpdatePhoneModel> model = model_;
    QCoro::Task<bool> request = settings_.submit(*model, number, code);
    bool done = false;
    try {
        done = co_await showProgressDialog(std::move(request));
    } catch (...) {
        done = false;  // the model has told the failure
    }
    // If the form is gone, busy_ is left as it was, since there is no form left to reset.
    if (!self) {
        co_return;
    }
    // busy_ is cleared whether or not the step succeeded, so a failed step can be submitted again.
    busy_ = false;
    if (done && settings_.onDone) {
        const std::function<void()> onDone = settings_.onDone;  // it may close the window holding this form
        onDone();
    }
}
