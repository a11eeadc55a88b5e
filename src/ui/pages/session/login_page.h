#pragma once

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class CompanySelectModel;
class LoginBrand;
class LoginCodeFields;
class LoginModel;
class LoginSubmitButton;
class QBoxLayout;
class UserModel;
class UserService;

// Signing in with mobile number, picture code and SMS code. Landscape windows show the brand
// beside the form, portrait windows above it; the layout follows the window and the typed
// text stays.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<UserModel> userModel;
        UserService *userService = nullptr;
        std::shared_ptr<CompanySelectModel> companies;
    };

    explicit LoginPage(Dependencies dependencies, QWidget *parent = nullptr);
    ~LoginPage() override;

    LoginModel *model() const { return model_.get(); }
    bool isPortrait() const { return portrait_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *buildForm();
    void applyShape();
    void showModel();
    QCoro::Task<> login();

    Dependencies dependencies_;
    std::shared_ptr<LoginModel> model_;
    QBoxLayout *layout_ = nullptr;
    LoginBrand *brand_ = nullptr;
    QWidget *form_ = nullptr;
    LoginCodeFields *fields_ = nullptr;
    LoginSubmitButton *loginButton_ = nullptr;
    bool portrait_ = false;
};
