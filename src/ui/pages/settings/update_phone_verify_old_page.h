#pragma once

#include <QWidget>

#include <memory>

class OverlayDialog;
class UpdatePhoneForm;
class UserModel;
class UserService;

// The first step of the change of the login number: a code to the current number proves that the user
// holds it; the second step then opens in its own side window.
class UpdatePhoneVerifyOldPage : public QWidget {
    Q_OBJECT
public:
    UpdatePhoneVerifyOldPage(UserService &service, std::shared_ptr<UserModel> userModel, QWidget *parent = nullptr);

    // In the side window "修改登录手机号".
    static OverlayDialog *show(QWidget *context, UserService &service, std::shared_ptr<UserModel> userModel);

    UpdatePhoneForm *form() const { return form_; }

private:
    void openNextStep();

    UserService &service_;
    UpdatePhoneForm *form_;
};
