#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class LabelledTextField;
class QPushButton;
class SmsCodeBtn;
class UpdatePhoneModel;
class UserService;

// One step of the change of the login number: the number, the code with its SMS code button (60 s),
// and the step's button. The step decides what the number must be and what the button does.
class UpdatePhoneForm : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString numberTitle;
        QString fixedNumber;  // shown and not editable when set
        QString buttonText;
        // Answers why the number cannot take a code ("请输入手机号", …); none when it can.
        std::function<std::optional<QString>(const QString &number)> refuseNumber;
        // The step's action once number and code are there; runs under the loading overlay.
        std::function<QCoro::Task<bool>(UpdatePhoneModel &model, QString number, QString code)> submit;
        std::function<void()> onDone;
    };

    UpdatePhoneForm(UserService &service, Settings settings, QWidget *parent = nullptr);
    ~UpdatePhoneForm() override;

    UpdatePhoneModel &model() const { return *model_; }
    LabelledTextField *numberField() const { return number_; }
    LabelledTextField *codeField() const { return code_; }
    SmsCodeBtn *codeButton() const { return codeButton_; }
    QPushButton *button() const { return button_; }

    QCoro::Task<> submit();

private:
    QCoro::Task<bool> sendCode();

    std::shared_ptr<UpdatePhoneModel> model_;
    Settings settings_;
    LabelledTextField *number_;
    LabelledTextField *code_;
    SmsCodeBtn *codeButton_;
    QPushButton *button_;
    bool busy_ = false;
};
