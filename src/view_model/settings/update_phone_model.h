#pragma once

#include "view_model/base/base_model.h"

#include <QString>

#include <optional>

class UserService;

// One step of the change of the login number: the code sent to a number, its check, and the change.
class UpdatePhoneModel : public BaseModel {
    Q_OBJECT
public:
    explicit UpdatePhoneModel(UserService &service);

    const std::optional<QString> &smsCodeId() const { return smsCodeId_; }

    // Sends a code to the number and keeps its id; a failure is told as a toast.
    QCoro::Task<bool> sendSmsCode(QString mobile);
    // Checks the code against the last one sent ("验证码错误" when none was sent).
    QCoro::Task<bool> invalidSmsCode(QString code);
    // Moves the account to the number with the code sent to it; "手机号修改成功" on success.
    QCoro::Task<bool> updatePhone(QString mobile, QString code);

private:
    bool refuseWithoutCode() const;

    UserService &service_;
    std::optional<QString> smsCodeId_;
};
