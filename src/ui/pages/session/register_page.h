#pragma once

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class ChoiceBox;
class LoginBrand;
class LoginCodeFields;
class LoginModel;
class LoginSubmitButton;
class QBoxLayout;
class QLabel;
class QLineEdit;
class UserModel;
class UserService;

// Registering a new mediator: legal name, mobile number, picture and SMS codes and, optionally,
// the id of his organization (looked up through the organization search). A registration signs
// the user in at once. Like the login page, the layout follows the window's shape.
class RegisterPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<UserModel> userModel;
        UserService *userService = nullptr;
    };

    explicit RegisterPage(Dependencies dependencies, QWidget *parent = nullptr);
    ~RegisterPage() override;

    LoginModel *model() const { return model_.get(); }
    bool isPortrait() const { return portrait_; }
    bool agreed() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *buildForm();
    QWidget *buildOrganizationRow(QWidget *form);
    QWidget *buildAgreement(QWidget *form);
    void applyShape();
    void showModel();
    void chooseOrganization();
    QCoro::Task<> submit();

    std::shared_ptr<LoginModel> model_;
    QBoxLayout *layout_ = nullptr;
    LoginBrand *brand_ = nullptr;
    QWidget *form_ = nullptr;
    QLabel *footer_ = nullptr;
    QLineEdit *name_ = nullptr;
    LoginCodeFields *fields_ = nullptr;
    QLineEdit *organizationId_ = nullptr;
    LoginSubmitButton *registerButton_ = nullptr;
    ChoiceBox *agreement_ = nullptr;
    bool portrait_ = false;
};
