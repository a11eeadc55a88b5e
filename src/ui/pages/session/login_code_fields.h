#pragma once

#include <QObject>

#include <memory>

#include <qcoro/qcorotask.h>

class FormCheck;
class LoginModel;
class QLineEdit;
class QPushButton;
class SmsCodeBtn;

// What the login and registration forms share: the mobile number, the picture code with its
// picture box (a tap loads a new picture) and the SMS code with its code button, which checks the
// mobile number and the typed picture code before it asks for a code. Fields have the sign-in
// pages' look; textField() and row() make the forms' other fields look the same.
class LoginCodeFields : public QObject {
    Q_OBJECT
public:
    enum class Purpose { login, registration };

    LoginCodeFields(std::shared_ptr<LoginModel> model, Purpose purpose, QWidget *form);

    QLineEdit *mobile() const { return mobile_; }
    QLineEdit *pictureCode() const { return pictureCode_; }
    QLineEdit *smsCode() const { return smsCode_; }
    QWidget *mobileRow() const { return mobileRow_; }
    QWidget *pictureRow() const { return pictureRow_; }
    QWidget *smsRow() const { return smsRow_; }

    // The model's picture, or "获取图形验证码" while there is none.
    void showPicture();
    // The three fields must be filled, in their order.
    void requireFilled(FormCheck &check) const;

    // A single-line field of the sign-in pages: 13-point text, grey hint, an underline that turns
    // brand-coloured with the focus.
    static QLineEdit *textField(const QString &hint, QWidget *parent, const QString &name);
    // The field, and at its right end the given widget (none for a plain field).
    static QWidget *row(QLineEdit *field, QWidget *trailing, QWidget *parent);

private:
    QPushButton *buildPictureBox(QWidget *form);
    QCoro::Task<bool> sendSmsCode();

    std::shared_ptr<LoginModel> model_;
    Purpose purpose_;
    QLineEdit *mobile_;
    QLineEdit *pictureCode_;
    QPushButton *pictureBox_;
    QLineEdit *smsCode_;
    SmsCodeBtn *smsButton_;
    QWidget *mobileRow_;
    QWidget *pictureRow_;
    QWidget *smsRow_;
};
