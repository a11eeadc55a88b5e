#pragma once

#include "view_model/base/base_model.h"

class UserService;

// Closing the account; the server refuses it while anything is still open.
class AccountCancellationModel : public BaseModel {
    Q_OBJECT
public:
    explicit AccountCancellationModel(UserService &service);

    // A refusal is told as a toast.
    QCoro::Task<bool> cancelAccount();

private:
    UserService &service_;
};
