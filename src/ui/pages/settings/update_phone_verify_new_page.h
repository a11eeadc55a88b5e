#pragma once

#include <QWidget>

class OverlayDialog;
class UpdatePhoneForm;
class UserService;

// The second step of the change of the login number: the new number and its own code. A stored change
// says "修改成功，请重新登录" and signs the user out.
class UpdatePhoneVerifyNewPage : public QWidget {
    Q_OBJECT
public:
    explicit UpdatePhoneVerifyNewPage(UserService &service, QWidget *parent = nullptr);

    // In the side window "输入新的手机号".
    static OverlayDialog *show(QWidget *context, UserService &service);

    UpdatePhoneForm *form() const { return form_; }

private:
    UpdatePhoneForm *form_;
};
