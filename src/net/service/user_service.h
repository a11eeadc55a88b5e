#pragma once

#include "model/entity/profile/profile_update_param.h"
#include "model/entity/session/image_code_info.h"
#include "model/entity/session/user_info.h"
#include "model/entity/settings/recent_login_device.h"

#include <QJsonValue>
#include <QList>
#include <QPair>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/user-service": the signed-in user, login and verification codes.
class UserService {
public:
    explicit UserService(BaseHttp &client);
    static UserService &instance();

    // The device description sent with a login: brand, model, devicePlatform, deviceId.
    using DeviceInfo = QList<QPair<QString, QString>>;

    QCoro::Task<UserInfo> getUserInfo();
    QCoro::Task<QJsonValue> getCertification();
    QCoro::Task<UserInfo> autoLogin(QString deviceId, QString mobile);
    QCoro::Task<UserInfo> login(QString mobile, QString codeId, QString code, QString imgCodeId, QString imgCode,
                                DeviceInfo device);
    // A new account, signed in at once ("register" itself is a keyword of the language).
    QCoro::Task<UserInfo> registerUser(QString employeeName, QString mobile, QString codeId, QString code,
                                       QString imgCodeId, QString imgCode, QString companyId, DeviceInfo device);
    QCoro::Task<QString> sendVerificationCode(QString mobile, QString flag = QStringLiteral("1"));
    QCoro::Task<QString> sendLoginSmsCode(QString mobile);
    QCoro::Task<QString> sendRegisterSmsCode(QString mobile);
    QCoro::Task<ImageCodeInfo> getImageVerificationCode();
    QCoro::Task<QJsonValue> checkSmsCode(QString msgCode, QString msgId);
    QCoro::Task<QJsonValue> judgeRealNameAuthentication();

    // The profile as edited; the data is not used.
    QCoro::Task<QJsonValue> updateUserInfo(ProfileUpdateParam param);
    // "0": news pushes wanted, "1": not wanted.
    QCoro::Task<QJsonValue> pushFlag(QString flag);
    QCoro::Task<QList<RecentLoginDevice>> loginDeviceList();
    QCoro::Task<QJsonValue> removeLoginDevice(QString deviceId);
    QCoro::Task<QJsonValue> cancelAccount();
    // The new login number, with the id and text of the code sent to it.
    QCoro::Task<QJsonValue> updatePhoneCode(QString mobile, QString msgCode, QString msgId);

    static constexpr int fastLoginLimitMs = 5000;

private:
    BaseHttp &client_;
};
