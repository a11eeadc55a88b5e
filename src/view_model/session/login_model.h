#pragma once

#include "net/service/user_service.h"
#include "view_model/base/base_model.h"

#include <QByteArray>

#include <optional>

class UserModel;

// Signing in with a mobile number, a picture code and an SMS code, and registering a new account
// the same way.
class LoginModel : public BaseModel {
    Q_OBJECT
public:
    LoginModel(std::shared_ptr<UserModel> userModel, UserService &service);

    QString imgCodeId() const { return imgCodeId_; }
    const std::optional<QByteArray> &imgCodeImage() const { return imgCodeImage_; }
    QString imgCode() const { return imgCode_; }
    QString codeId() const { return codeId_; }
    int errorTimes() const { return errorTimes_; }

    QCoro::Task<bool> getImgCode();
    QCoro::Task<bool> sendLoginSmsCode(QString mobile);
    QCoro::Task<bool> sendRegisterSmsCode(QString mobile);
    QCoro::Task<bool> loginByCode(QString mobile, QString code, QString imgCode);
    // Registers with the picture code that came with the current picture ("register" is a keyword).
    QCoro::Task<bool> registerUser(QString employeeName, QString mobile, QString code, QString companyId);

    // The typed picture code matches the one shown, letter case aside.
    bool imgCodeMatches(const QString &typed) const;

    // After this many failures in a row the picture is replaced.
    static constexpr int failuresBeforeNewPicture = 2;

private:
    QCoro::Task<bool> sendSmsCode(QCoro::Task<QString> request);
    // Awaits a login or registration sent with the device description; stores the user, and the
    // mobile number as the next login's. A failure counts towards a new picture.
    QCoro::Task<bool> signIn(QCoro::Task<UserInfo> request, QString mobile);
    QCoro::Task<> replacePictureAfterFailures();

    std::shared_ptr<UserModel> userModel_;
    UserService &service_;
    QString imgCodeId_;
    std::optional<QByteArray> imgCodeImage_;
    QString imgCode_;
    QString codeId_;
    int errorTimes_ = 0;
};
