#pragma once

#include "view_model/base/base_model.h"

#include <QString>

#include <optional>

class UserService;

// The code sent to a card's mobile number, checked by the one who binds the card.
class BankCardVerifyPhoneModel : public BaseModel {
    Q_OBJECT
public:
    BankCardVerifyPhoneModel(UserService &service, QString mobile);

    QString mobile() const { return mobile_; }
    const std::optional<QString> &smsCodeId() const { return smsCodeId_; }

    // Asks for a code and keeps its id; a failure is only logged.
    QCoro::Task<bool> requestCode();

private:
    UserService &service_;
    QString mobile_;
    std::optional<QString> smsCodeId_;
};
