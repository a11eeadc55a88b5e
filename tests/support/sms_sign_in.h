#pragma once

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/user_service.h"
#include "support/dev_server_process.h"
#include "support/wait_for.h"

#include <optional>

namespace SmsSignIn {

inline UserService::DeviceInfo deviceOf(const QString &deviceId, const QString &brand) {
    return {{QStringLiteral("brand"), brand},
            {QStringLiteral("model"), brand + QStringLiteral(" Desk")},
            {QStringLiteral("devicePlatform"), QStringLiteral("linux")},
            {QStringLiteral("deviceId"), deviceId}};
}

inline void store(const UserInfo &user) { StorageManager::putObject(StorageKeys::user, user.toJson()); }

}  // namespace SmsSignIn

// Signs in through the login endpoint itself (picture code, SMS code) as the given device, so that the
// devserver records the device as a login does; with `store`, the user is stored under "kUser" as the
// login page stores it. Answers the signed-in user with its token, none when the login was refused.
inline std::optional<UserInfo> signInWithSms(DevServerProcess &server, const QString &mobile, const QString &deviceId,
                                             const QString &brand = QStringLiteral("Test"), bool store = true) {
    UserService &users = UserService::instance();
    try {
        const ImageCodeInfo picture = TestAwait::waitFor(users.getImageVerificationCode());
        const QString codeId = TestAwait::waitFor(users.sendLoginSmsCode(mobile));
        const QString code = server.lastSmsCode(mobile);
        UserInfo user = TestAwait::waitFor(
            users.login(mobile, codeId, code, picture.id, picture.imgCode, SmsSignIn::deviceOf(deviceId, brand)));
        if (store) {
            SmsSignIn::store(user);
        }
        return user;
    } catch (...) {
        return std::nullopt;
    }
}

// A new account for `mobile`, registered through the registration endpoint (without an organization)
// and stored under "kUser"; none when the registration was refused.
inline std::optional<UserInfo> registerWithSms(DevServerProcess &server, const QString &name, const QString &mobile,
                                               const QString &deviceId) {
    UserService &users = UserService::instance();
    try {
        const ImageCodeInfo picture = TestAwait::waitFor(users.getImageVerificationCode());
        const QString codeId = TestAwait::waitFor(users.sendRegisterSmsCode(mobile));
        UserInfo user = TestAwait::waitFor(users.registerUser(name, mobile, codeId, server.lastSmsCode(mobile),
                                                              picture.id, picture.imgCode, QString(),
                                                              SmsSignIn::deviceOf(deviceId, QStringLiteral("Test"))));
        SmsSignIn::store(user);
        return user;
    } catch (...) {
        return std::nullopt;
    }
}
