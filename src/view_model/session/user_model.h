#pragma once

#include "model/entity/session/user_info.h"
#include "view_model/base/base_model.h"

#include <optional>

class UserService;

// The signed-in user, mirrored in the store under "kUser".
class UserModel : public BaseModel {
    Q_OBJECT
public:
    explicit UserModel(UserService &service);
    static std::shared_ptr<UserModel> instance();

    const std::optional<UserInfo> &user() const { return user_; }
    bool isLogin() const { return user_.has_value(); }

    QCoro::Task<> saveUser(UserInfo user);
    QCoro::Task<> clearUser();
    // Renews the token with the stored mobile number; false on any failure.
    QCoro::Task<bool> autoLogin();
    // Reads the certification status and the profile, keeping token, role and identity card.
    QCoro::Task<bool> refreshUser();

private:
    bool isSignedInAs(const QString &userId) const;
    void keepLocalFields(UserInfo &refreshed) const;

    UserService &service_;
    std::optional<UserInfo> user_;
};
